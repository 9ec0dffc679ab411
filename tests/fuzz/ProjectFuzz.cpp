// Any bytes as a table: its first line the table name, the rest a table file. check's findings
// and project's files must come without a crash; the findings name lines the table has, and
// every file project writes holds only printable ASCII and line ends, so no byte of the input
// can break a Java string or comment.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "model/TableFiles.h"
#include "project/ProjectFiles.h"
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

  const tw::Project project =
      tw::buildProject({{name, entries, "table.txt", {}}}, "com.example.app", "app.db");
  for (const tw::ProjectFile& file : project.files) {
    for (const char c : file.text)
      require(c == '\n' || (c >= 32 && c < 127), "a file holds a byte outside printable ASCII");
  }
  return 0;
}
