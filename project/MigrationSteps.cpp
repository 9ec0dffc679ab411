#include "project/MigrationSteps.h"

#include "model/Failure.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace tw {

namespace {

namespace fs = std::filesystem;

std::optional<int> number(std::string_view digits) {
  int value = 0;
  if (digits.empty() || digits[0] == '0')
    return std::nullopt;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  return value;
}

// V for "Migration<V-1>To<V>" and one of the extensions, nothing for any other name.
std::optional<int> stepOf(std::string_view name,
                          std::initializer_list<std::string_view> extensions) {
  constexpr std::string_view head = "Migration";
  const auto extension = std::find_if(extensions.begin(), extensions.end(),
                                      [&](std::string_view tail) { return name.ends_with(tail); });
  if (extension == extensions.end())
    return std::nullopt;
  const std::string_view tail = *extension;
  if (name.size() <= head.size() + tail.size() || name.substr(0, head.size()) != head)
    return std::nullopt;
  const std::string_view versions =
      name.substr(head.size(), name.size() - head.size() - tail.size());
  const std::size_t to = versions.find("To");
  if (to == std::string_view::npos)
    return std::nullopt;
  const auto from = number(versions.substr(0, to));
  const auto next = number(versions.substr(to + 2));
  if (!from || !next || *next != *from + 1)
    return std::nullopt;
  return next;
}

}  // namespace

std::vector<int> upgradeStepsIn(const std::string& packageFolder,
                                std::initializer_list<std::string_view> extensions) {
  std::vector<int> steps;
  std::error_code error;
  for (fs::directory_iterator it(packageFolder, error), end; !error && it != end;
       it.increment(error)) {
    if (const auto step = stepOf(it->path().filename().string(), extensions))
      steps.push_back(*step);
  }
  if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
    throw Failure("Cannot open folder \"" + packageFolder + "\". " + error.message());
  std::sort(steps.begin(), steps.end());
  for (std::size_t i = 1; i < steps.size(); ++i) {
    if (steps[i] != steps[i - 1] + 1) {
      std::string files;
      for (const std::string_view extension : extensions)
        files += (files.empty() ? "" : " or ") + std::string(extension);
      throw Failure("\"" + packageFolder + "\" holds no Migration" + std::to_string(steps[i - 1]) +
                    "To" + std::to_string(steps[i - 1] + 1) + files +
                    " between its other upgrade steps");
    }
  }
  return steps;
}

}  // namespace tw
