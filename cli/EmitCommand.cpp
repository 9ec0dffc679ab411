#include "cli/Cli.h"
#include "cli/Commands.h"
#include "emit/Emitters.h"
#include "model/FieldList.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace tw {

namespace {

using Emitter = Lines (*)(std::string_view, const FieldList&);

// The outputs in the order emit writes them, whatever order --what names them in.
constexpr std::array<std::string_view, 5> kOutputs = {"define", "create", "columns", "model",
                                                      "script"};
constexpr std::array<std::string_view, 5> kMethods = {"insert", "update", "delete", "find",
                                                      "findall"};

// The items of a comma list, each of which must be one of `known`; "all" stands for every one.
template <std::size_t N>
std::array<bool, N> chosenItems(const std::string& list,
                                const std::array<std::string_view, N>& known,
                                const std::string& option, const std::string& what) {
  std::array<bool, N> chosen{};
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string item = list.substr(start, comma - start);
    if (item.empty())
      throw UsageError("emit: empty " + what + " name in " + option);
    bool found = false;
    for (std::size_t i = 0; i < N; ++i) {
      if (item == known[i] || item == "all") {
        chosen[i] = true;
        found = true;
      }
    }
    if (!found) {
      std::string names;
      for (std::string_view name : known) names += std::string(name) + ", ";
      throw UsageError("emit: unknown " + what + " '" + item + "' in " + option + " (" + names +
                       "or all)");
    }
    if (comma == list.size())
      return chosen;
    start = comma + 1;
  }
}

// The outputs one after the other, each line ended as asked, built in one string of its size.
std::string joined(const std::vector<Lines>& outputs, bool lf) {
  std::size_t size = 0;
  for (const Lines& lines : outputs) size += lines.text().size() - (lf ? lines.size() : 0);
  std::string text;
  text.reserve(size);
  for (const Lines& lines : outputs) {
    if (lf)
      lines.appendWithLf(text);
    else
      text += lines.text();
  }
  return text;
}

}  // namespace

CommandResult runEmit(const std::vector<std::string>& args, std::ostream& err) {
  OptionRules rules{kTableOptions, {}};
  rules.withValue.insert({"--what", "--methods", "--eol"});
  const Options options("emit", args, rules);
  const auto outputs =
      chosenItems(options.value("--what").value_or("all"), kOutputs, "--what", "output");
  const auto methods =
      chosenItems(options.value("--methods").value_or("all"), kMethods, "--methods", "method");
  if (options.has("--methods") && !outputs[4])
    throw UsageError("emit: --methods needs script among the outputs of --what");
  const std::string eol = options.value("--eol").value_or("crlf");
  if (eol != "lf" && eol != "crlf")
    throw UsageError("emit: unknown line end '" + eol + "' in --eol (lf or crlf)");

  const ImportedTable table = readNamedTable("emit", options);
  reportNotices(err, table);
  FieldList fields;
  fields.ReplaceEntries(table.entries);
  const ScriptItems items{methods[0], methods[1], methods[2], methods[3], methods[4]};
  // The same emitters as the window's commands, each output as its page holds it.
  const Emitter pages[] = {defineHelperLines, createStatementLines, columnArrayLines,
                           modelClassLines};
  std::vector<Lines> chosen;
  for (std::size_t i = 0; i < 4; ++i) {
    if (outputs[i])
      chosen.push_back(pages[i](table.name, fields));
  }
  if (outputs[4])
    chosen.push_back(scriptLines(table.name, fields, items));
  return {joined(chosen, eol == "lf"), kExitSuccess};
}

}  // namespace tw
