#include "bench/FloorReport.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace tw::bench {

namespace {

struct Registered {
  std::string figure;
  int fields;
};
std::vector<Registered>& registered() {
  static std::vector<Registered> figures;
  return figures;
}

std::string figureName(std::string_view figure, int fields) {
  return std::string(figure) + "/" + std::to_string(fields);
}

std::string floorName(std::string_view figure, int fields) {
  return figureName(figure, fields) + "/floor";
}

std::string formatTime(double seconds) {
  char text[32];
  if (seconds >= 1)
    std::snprintf(text, sizeof text, "%.3f s", seconds);
  else if (seconds >= 1e-3)
    std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
  else if (seconds >= 1e-6)
    std::snprintf(text, sizeof text, "%.3f us", seconds * 1e6);
  else
    std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
  return text;
}

}  // namespace

void registerFigure(std::string_view figure, int fields, Measure measure, Measure floor,
                    int iterations) {
  registered().push_back({std::string(figure), fields});
  auto* timed =
      benchmark::RegisterBenchmark(figureName(figure, fields).c_str(), std::move(measure));
  auto* bottom = benchmark::RegisterBenchmark(floorName(figure, fields).c_str(), std::move(floor));
  if (iterations > 0) {
    timed->Iterations(iterations);
    bottom->Iterations(iterations);
  }
}

void FloorReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred)
      continue;
    const double seconds =
        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    // By the name it was registered under, without the "/iterations:" a fixed count adds.
    if (run.run_type == Run::RT_Iteration)
      measured_[run.run_name.function_name].push_back(seconds);
    else if (run.aggregate_name == "median")
      medians_[run.run_name.function_name] = seconds;
  }
}

std::optional<double> FloorReporter::seconds(const std::string& name) const {
  if (const auto median = medians_.find(name); median != medians_.end())
    return median->second;
  const auto found = measured_.find(name);
  if (found == measured_.end())
    return std::nullopt;
  std::vector<double> times = found->second;
  std::sort(times.begin(), times.end());
  const std::size_t middle = times.size() / 2;
  return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

bool FloorReporter::printReport(const Targets& targets) const {
  bool allMet = true;
  std::printf("\nEach figure beside its floor (target:");
  if (targets.ratio > 0)
    std::printf(" at most %.0f times the floor", targets.ratio);
  if (targets.ratio > 0 && targets.ratioFrom > 0)
    std::printf(" from %s up", formatTime(targets.ratioFrom).c_str());
  if (targets.seconds > 0)
    std::printf("%s under %s", targets.ratio > 0 ? ";" : "", formatTime(targets.seconds).c_str());
  if (targets.seconds > 0 && targets.secondsAt > 0)
    std::printf(" at %d %s", targets.secondsAt, targets.sizes);
  std::printf(")\n%-22s %8s %14s %14s %8s\n", "figure", targets.sizes, "time", "floor", "ratio");
  std::vector<std::string> figures;
  for (const auto& [figure, fields] : registered()) {
    const auto time = seconds(figureName(figure, fields));
    const auto floor = seconds(floorName(figure, fields));
    if (!time || !floor)
      continue;  // filtered out
    if (std::find(figures.begin(), figures.end(), figure) == figures.end())
      figures.push_back(figure);
    const double ratio = *time / *floor;
    const bool ratioMet = targets.ratio <= 0 || *time < targets.ratioFrom || ratio <= targets.ratio;
    const bool timeMet = targets.seconds <= 0 ||
                         (targets.secondsAt > 0 && fields != targets.secondsAt) ||
                         *time < targets.seconds;
    const bool met = ratioMet && timeMet;
    allMet = allMet && met;
    std::printf("%-22s %8d %14s %14s %7.2fx%s\n", figure.c_str(), fields, formatTime(*time).c_str(),
                formatTime(*floor).c_str(), ratio, met ? "" : "  MISSED");
  }

  std::printf("\nGrowth from %d to %d %s (target: at most %.0f times)\n", targets.growthFrom,
              targets.growthTo, targets.sizes, targets.growth);
  std::printf("%-22s %14d %14d %8s %12s\n", "figure", targets.growthFrom, targets.growthTo,
              "growth", "floor growth");
  for (const std::string& figure : figures) {
    const auto from = seconds(figureName(figure, targets.growthFrom));
    const auto to = seconds(figureName(figure, targets.growthTo));
    const auto floorFrom = seconds(floorName(figure, targets.growthFrom));
    const auto floorTo = seconds(floorName(figure, targets.growthTo));
    if (!from || !to || !floorFrom || !floorTo)
      continue;
    const double growth = *to / *from;
    const bool met = growth <= targets.growth;
    allMet = allMet && met;
    std::printf("%-22s %14s %14s %7.2fx %11.2fx%s\n", figure.c_str(), formatTime(*from).c_str(),
                formatTime(*to).c_str(), growth, *floorTo / *floorFrom, met ? "" : "  MISSED");
  }
  std::printf("\n%s\n", allMet ? "All targets met." : "Some targets were MISSED.");
  return allMet;
}

int runWithFloorReport(int argc, char** argv, const Targets& targets) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  FloorReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printReport(targets);
  benchmark::Shutdown();
  return 0;
}

}  // namespace tw::bench
