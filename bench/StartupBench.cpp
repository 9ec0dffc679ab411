// Start-up to the first painted frame: the program's window against a bare Qt window of the same
// size, each started as a process of its own, from the start of the process until the window's
// first paint has been drawn. Run with no arguments it starts each kind of window `kRuns` times,
// in turns, and prints the medians and their ratio. Beside them, for reference, the same bare
// window showing one label in the window's font: what drawing any text first costs.

#include "ui/Application.h"
#include "ui/StartupLoad.h"
#include "ui/frmMain.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 41;
constexpr double kTargetRatio = 1.3;
constexpr char kBare[] = "--bare";
constexpr char kLabel[] = "--label";
constexpr char kWindow[] = "--window";

long long nowNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The processor time the process has taken, in all its threads.
long long cpuNanoseconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<long long>(used.tv_sec) * 1000000000 + used.tv_nsec;
}

// Once a paint of the window has been handled, the frame is drawn; the moment is written to
// standard output and the process ends there, without tearing the window down.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : window_(window) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == window_ &&
        !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        std::printf("%lld %lld\n", nowNanoseconds(), cpuNanoseconds());
        std::fflush(stdout);
        _exit(0);
      });
    }
    return false;
  }

 private:
  QWidget* window_;
  bool seen_ = false;
};

int showWindow(int argc, char** argv, const char* kind) {
  // The program's window starts as main() starts it, its fonts' configuration and its icon read
  // while the application connects to the display.
  std::optional<tw::StartupLoad> early;
  if (kind == kWindow)
    early.emplace();
  QApplication app(argc, argv);
  std::unique_ptr<QWidget> window;
  if (kind != kWindow) {
    window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Tablewright"));
    window->resize(707, 400);
    if (kind == kLabel) {
      QFont font(QStringLiteral("Sans Serif"));
      font.setPixelSize(11);
      window->setFont(font);
      (new QLabel(QStringLiteral("Table name"), window.get()))->move(10, 17);
    }
  } else {
    tw::setUpApplication(early->takeWindowIcon());
    window = std::make_unique<tw::TForm1>();
  }
  FirstPaint firstPaint(window.get());
  window->show();
  return app.exec();
}

struct Start {
  long long wall;  // from the spawn of the process until its first frame
  long long cpu;   // the processor time it took until then
};

bool timeOneStart(const char* kind, Start& start) {
  char self[] = "/proc/self/exe";
  char* const arguments[] = {self, const_cast<char*>(kind), nullptr};
  int output[2];
  if (pipe(output) != 0)
    return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const long long spawnedAt = nowNanoseconds();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, self, &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  if (spawned != 0) {
    close(output[0]);
    return false;
  }
  char text[64] = {};
  const ssize_t read = ::read(output[0], text, sizeof text - 1);
  close(output[0]);
  int status = 0;
  waitpid(child, &status, 0);
  long long paintedAt = 0;
  if (read <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(text, "%lld %lld", &paintedAt, &start.cpu) != 2)
    return false;
  start.wall = paintedAt - spawnedAt;
  return true;
}

double medianMilliseconds(std::vector<long long> times) {
  std::sort(times.begin(), times.end());
  return static_cast<double>(times[times.size() / 2]) / 1e6;
}

// The window's time over the bare window's, turn by turn: the two starts of a turn follow each
// other within a fraction of a second, so a change in the machine's speed between turns, which
// moves both medians, moves few of these ratios.
double medianRatio(const std::vector<long long>& times, const std::vector<long long>& floors) {
  std::vector<double> ratios;
  for (std::size_t turn = 0; turn < times.size(); ++turn)
    ratios.push_back(static_cast<double>(times[turn]) / static_cast<double>(floors[turn]));
  std::sort(ratios.begin(), ratios.end());
  return ratios[ratios.size() / 2];
}

struct Starts {
  std::vector<long long> wall;
  std::vector<long long> cpu;
};

int compareStarts() {
  Starts bare;
  Starts label;
  Starts window;
  for (int run = 0; run < kRuns; ++run) {
    // In turns, so that a burst of load elsewhere falls on both alike.
    for (auto [kind, starts] :
         {std::pair{kBare, &bare}, std::pair{kLabel, &label}, std::pair{kWindow, &window}}) {
      Start start{};
      if (!timeOneStart(kind, start)) {
        std::fprintf(stderr, "StartupBench: the %s window did not start\n", kind + 2);
        return 1;
      }
      starts->wall.push_back(start.wall);
      starts->cpu.push_back(start.cpu);
    }
  }
  std::printf("Start-up to the first painted frame, medians of %d starts (target: at most %.1fx)\n",
              kRuns, kTargetRatio);
  std::printf("%-42s %11s %11s\n", "", "wall", "processor");
  const double floorWall = medianMilliseconds(bare.wall);
  const double floorCpu = medianMilliseconds(bare.cpu);
  const double wall = medianMilliseconds(window.wall);
  const double cpu = medianMilliseconds(window.cpu);
  std::printf("%-42s %8.1f ms %8.1f ms\n", "floor: a bare Qt window of the same size", floorWall,
              floorCpu);
  std::printf("%-42s %8.1f ms %8.1f ms\n", "for reference: the bare window with a label",
              medianMilliseconds(label.wall), medianMilliseconds(label.cpu));
  std::printf("%-42s %8.1f ms %8.1f ms\n", "the window", wall, cpu);
  std::printf("%-42s %10.2fx %10.2fx\n", "ratio of the medians", wall / floorWall, cpu / floorCpu);
  const double ratio = medianRatio(window.wall, bare.wall);
  std::printf("%-42s %10.2fx %10.2fx%s\n", "median of the ratios, turn by turn", ratio,
              medianRatio(window.cpu, bare.cpu), ratio <= kTargetRatio ? "" : "  MISSED");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  for (const char* kind : {kBare, kLabel, kWindow}) {
    if (argc > 1 && std::strcmp(argv[1], kind) == 0)
      return showWindow(argc, argv, kind);
  }
  return compareStarts();
}
