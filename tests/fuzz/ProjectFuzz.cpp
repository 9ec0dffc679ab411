// Any bytes as a table: its first line the table name, the rest a table file. check's findings
// and project's files must come without a crash; the findings name lines the table has, and
// no file project writes holds a control byte but its line ends, so no byte of the input can
// break a Java string or comment.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "java/JavaFiles.h"
#include "model/TableFiles.h"
#include "project/ProjectDescription.h"
#include "project/TableFindings.h"

namespace {

void require(bool holds, const char* what) {
  if (holds)
    return;
  std::fprintf(stderr, "project: %s\n", what);
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t end = std::min(bytes.find('\n'), bytes.size());
  const std::string name(bytes.substr(0, end));
  const std::vector<std::string> entries =
      tw::readTableFileText(bytes.substr(std::min(end + 1, bytes.size())));

  const int lines = static_cast<int>(std::max<std::size_t>(entries.size(), 1));
  for (const tw::Finding& finding : tw::tableFindings(name, entries))
    require(finding.line >= 0 && finding.line <= lines, "a finding names a line beyond the table");

  std::vector<tw::ProjectWarning> warnings;
  const tw::ProjectSource source =
      tw::sourceOfDataTables({{name, entries, "table.txt", {}, {}}}, warnings);
  const tw::ProjectDescription project =
      tw::describeProject(source, {"app.db", std::nullopt, {}}, warnings);
  for (const tw::ProjectFile& file : tw::javaFiles(project, "com.example.app")) {
    for (const char c : file.text) {
      const auto byte = static_cast<unsigned char>(c);
      require(c == '\n' || (byte >= 32 && byte != 127), "a file holds a control byte");
    }
  }
  return 0;
}
