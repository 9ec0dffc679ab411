// The window's memory while it holds a table of 100,000 fields (or the count given after the
// options) and the five outputs made from it, and after each output page has been copied once: the
// resident set's high-water mark, as the kernel counts it, and the resident set at that moment.
//
// With --floor, its toolkit floor: the same window holding the same fields, and beside it the
// same five texts in five LinesViews, the cheapest view that shows the same lines, each shown at
// the window's size.

#include "bench/BenchFields.h"
#include "bench/BenchWindow.h"
#include "bench/LinesView.h"
#include "emit/Emitters.h"
#include "model/FieldList.h"

#include <sys/resource.h>
#include <unistd.h>
#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kDefaultFields = 100000;
constexpr double kTargetMegabytes = 250;

double peakMegabytes() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // reported in KiB
}

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void report(const char* when, bool target) {
  const double peak = peakMegabytes();
  std::printf("%-48s %8.1f MB %8.1f MB%s\n", when, peak, residentMegabytes(),
              !target || peak < kTargetMegabytes ? "" : "  MISSED");
}

int fillBareViews(int count) {
  tw::FieldList fields;
  fields.ReplaceEntries(tw::bench::fieldEntries(count));
  using Emitter = tw::Lines (*)(std::string_view, const tw::FieldList&);
  const Emitter emitters[] = {
      tw::defineHelperLines, tw::createStatementLines, tw::modelClassLines, tw::columnArrayLines,
      [](std::string_view table, const tw::FieldList& fields) {
        return tw::scriptLines(table, fields, tw::ScriptItems{true, true, true, true, true});
      }};
  std::vector<std::unique_ptr<tw::bench::LinesView>> views;
  for (const Emitter lines : emitters) {
    auto& view = views.emplace_back(std::make_unique<tw::bench::LinesView>());
    view->resize(tw::bench::kWindowSize);
    view->show();
    tw::bench::settle();
    view->setText(QString::fromStdString(lines(tw::bench::kTableName, fields).text()));
    tw::bench::settle();
  }
  report("floor: and five bare views given the same texts", true);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tw::bench::prepareApplication();

  std::printf("Memory of the window (target: a peak under %.0f MB with the five outputs)\n",
              kTargetMegabytes);
  std::printf("%-48s %11s %11s\n", "", "peak", "resident");
  tw::bench::Window window;
  report("the window shown", false);
  const bool floor = argc > 1 && std::strcmp(argv[1], "--floor") == 0;
  const int count = argc > 1 + floor ? std::atoi(argv[1 + floor]) : kDefaultFields;
  if (count <= 0)
    tw::bench::die("usage: WindowMemory [--floor] [fields]");
  window.holdFields(count);
  report(("holding " + std::to_string(count) + " fields").c_str(), false);
  if (floor)
    return fillBareViews(count);
  for (const char* command :
       {"btnDefineHelper", "btnCreateHelper", "btnCreateModel", "btnCols", "Button3"}) {
    window.click(command);
    tw::bench::settle();
  }
  report("and the five outputs (all five methods checked)", true);
  for (int page = 1; page <= 5; ++page) {
    window.clickTab(page);
    tw::bench::settle();
  }
  report("and each output page copied once", false);
  return 0;
}
