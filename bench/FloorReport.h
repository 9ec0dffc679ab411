#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw::bench {

using Measure = std::function<void(benchmark::State&)>;

// Registers one figure for one field count as "<figure>/<fields>", and beside it its floor,
// "<figure>/<fields>/floor": the cheapest way we know to produce the same result. The report
// after the run lists the figures in the order they were registered.
// With `iterations`, each repetition runs that many, for a figure whose untimed preparation
// would otherwise take minutes for the iterations a fast step needs.
void registerFigure(std::string_view figure, int fields, Measure measure, Measure floor,
                    int iterations = 0);

struct Targets {
  double ratio;        // a figure may take this many times its floor (0: held to no ratio)
  double growth;       // and the larger size of the growth this many times the smaller
  double seconds = 0;  // and less than this long (0: held to no time)
  // The sizes between which a figure's growth is taken, and what they count.
  int growthFrom = 10000;
  int growthTo = 100000;
  const char* sizes = "fields";
  int secondsAt = 0;     // the one size held to `seconds` (0: every size)
  double ratioFrom = 0;  // a figure faster than this is held to no ratio: no one sees it
};

// Shows each run as it ends, as the console reporter does, and keeps its time for the report.
class FloorReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;

  // Prints each figure with its floor and their ratio, then how each figure grows between the
  // targets' sizes, marking every figure that misses a target. Returns whether all were met.
  bool printReport(const Targets& targets) const;

 private:
  // The median wall-clock time of one iteration over the repetitions of a benchmark: the
  // library's own median when it reported one, as it does when only aggregates are shown.
  std::optional<double> seconds(const std::string& name) const;

  std::map<std::string, std::vector<double>> measured_;  // seconds per iteration, per repetition
  std::map<std::string, double> medians_;
};

// Runs the registered benchmarks with the command line's options and prints the report.
int runWithFloorReport(int argc, char** argv, const Targets& targets);

}  // namespace tw::bench
