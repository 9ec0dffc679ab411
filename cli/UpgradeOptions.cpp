#include "cli/UpgradeOptions.h"

#include "model/Failure.h"

#include <charconv>

namespace tw {

namespace {

struct Assignment {
  std::string table;
  std::string column;  // empty for a whole table
  std::string value;
};

// TABLE.COLUMN=VALUE, or with `dotted` false TABLE=VALUE.
Assignment assignment(const std::string& command, const std::string& option,
                      const std::string& text, bool dotted) {
  const std::size_t equals = text.find('=');
  const std::size_t dot = dotted ? text.find('.') : std::string::npos;
  const bool malformed = equals == std::string::npos || equals == 0 || equals + 1 == text.size() ||
                         (dotted && (dot == std::string::npos || dot == 0 || dot + 1 >= equals));
  if (malformed)
    throw UsageError(command + ": " + option + " '" + text + "' is not " +
                     (dotted ? "TABLE.COLUMN=" : "OLD=") + (option == "--fill" ? "VALUE" : "NEW"));
  if (!dotted)
    return {text.substr(0, equals), "", text.substr(equals + 1)};
  return {text.substr(0, dot), text.substr(dot + 1, equals - dot - 1), text.substr(equals + 1)};
}

}  // namespace

int wholeNumber(const std::string& command, const std::string& option, const std::string& text,
                int least) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < least)
    throw UsageError(command + ": " + option + " '" + text + "' is not a whole number from " +
                     std::to_string(least));
  return value;
}

UpgradeHints upgradeHints(const std::string& command, const Options& options) {
  UpgradeHints hints;
  if (const auto minSdk = options.value("--min-sdk"))
    hints.minSdk = wholeNumber(command, "--min-sdk", *minSdk, 1);
  for (const std::string& text : options.values("--rename")) {
    const Assignment rename = assignment(command, "--rename", text, true);
    hints.columnRenames[rename.table][rename.column] = rename.value;
  }
  for (const std::string& text : options.values("--rename-table")) {
    const Assignment rename = assignment(command, "--rename-table", text, false);
    hints.tableRenames[rename.table] = rename.value;
  }
  for (const std::string& text : options.values("--fill")) {
    const Assignment fill = assignment(command, "--fill", text, true);
    try {
      hints.fills[{fill.table, fill.column}] = sqlValue(fill.value);
    } catch (const Failure& failure) {
      throw Failure("--fill " + text + ": " + failure.what());
    }
  }
  hints.allowDrop = options.has("--allow-drop");
  return hints;
}

ImportedSchema upgradeSide(const std::string& option, const std::string& path) {
  try {
    return importSchemaFile(path);
  } catch (const Failure& failure) {
    throw Failure(option + ": " + failure.what());
  }
}

}  // namespace tw
