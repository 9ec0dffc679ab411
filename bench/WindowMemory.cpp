// The window's peak memory while it holds a table of 100,000 fields and the five outputs made
// from it, and after each output page has been copied once: the resident set's high-water mark,
// as the kernel counts it.

#include "bench/BenchWindow.h"

#include <sys/resource.h>
#include <QApplication>

#include <cstdio>

namespace {

constexpr int kFields = 100000;
constexpr double kTargetMegabytes = 400;

double peakMegabytes() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // reported in KiB
}

void report(const char* when) {
  const double peak = peakMegabytes();
  std::printf("%-52s %8.1f MB%s\n", when, peak, peak < kTargetMegabytes ? "" : "  MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tw::bench::failOnMessageBoxes();

  std::printf("Peak resident memory of the window (target: under %.0f MB)\n", kTargetMegabytes);
  tw::bench::Window window;
  report("the window shown");
  window.holdFields(kFields);
  report("holding 100,000 fields");
  for (const char* command :
       {"btnDefineHelper", "btnCreateHelper", "btnCreateModel", "btnCols", "Button3"}) {
    window.click(command);
    tw::bench::settle();
  }
  report("and the five outputs (all five methods checked)");
  for (int page = 1; page <= 5; ++page) {
    window.clickTab(page);
    tw::bench::settle();
  }
  report("and each output page copied once");
  return 0;
}
