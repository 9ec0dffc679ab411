// Any bytes given to the SQL-text import: it must not crash; it either fails with a message that
// names a line of the text or one of the text's own limits, or gives tables whose entries are a
// type of the type box, "=" and a name that a table file can hold.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "model/Failure.h"
#include "schema/SchemaImport.h"

namespace {

constexpr std::array<std::string_view, 6> kImportedTypes = {
    "INTEGER PRIMARY KEY", "INTEGER PRIMARY KEY AUTOINCREMENT", "INTEGER", "REAL", "BLOB", "TEXT"};

void require(bool holds, const char* what) {
  if (holds)
    return;
  std::fprintf(stderr, "SQL-text import: %s\n", what);
  __builtin_trap();
}

bool namesALineOf(const std::string& message, std::string_view text) {
  unsigned long line = 0;
  if (std::sscanf(message.c_str(), "SQL line %lu: ", &line) != 1)
    return false;
  // A line ends at LF, at CR LF or at a lone CR.
  unsigned long lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
      ++lines;
  return line >= 1 && line <= lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tw::ImportedSchema schema;
  try {
    schema = tw::importSqlText(text);
  } catch (const tw::Failure& failure) {
    const std::string message = failure.what();
    require(namesALineOf(message, text) || message == "The SQL text defines no table",
            "a failure names no line of the text");
    return 0;
  }
  require(!schema.tables.empty(), "an import without tables did not fail");
  for (const tw::ImportedTable& table : schema.tables) {
    for (const std::string& entry : table.entries) {
      require(entry.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
              "an entry holds CR, LF or NUL");
      const std::size_t split = entry.find('=');
      require(split != std::string::npos, "an entry has no \"=\"");
      require(std::find(kImportedTypes.begin(), kImportedTypes.end(),
                        std::string_view(entry).substr(0, split)) != kImportedTypes.end(),
              "an entry's type is no item of the type box");
      require(entry.find('=', split + 1) == std::string::npos, "a field name holds \"=\"");
    }
  }
  return 0;
}
