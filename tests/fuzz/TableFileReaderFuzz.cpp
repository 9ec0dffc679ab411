// Any bytes given to the table-file reader: it must not crash, its entries hold no line-end or NUL
// byte, it keeps every other byte before the first NUL in order, it gives one entry per line, and
// writing the entries back and reading them again gives the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "model/TableFiles.h"

namespace {

void require(bool holds, const char* what) {
  if (holds)
    return;
  std::fprintf(stderr, "table-file reader: %s\n", what);
  __builtin_trap();
}

bool isLineEndOrNul(char byte) {
  return byte == '\r' || byte == '\n' || byte == '\0';
}

// A CR LF pair is one line end, any other CR or LF is one; a last line without an end still
// counts, an end after the last line adds none.
std::size_t lineCount(std::string_view text) {
  std::size_t ends = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool crBeforeLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    if ((text[i] == '\r' || text[i] == '\n') && !crBeforeLf)
      ++ends;
  }
  const bool lastLineOpen = !text.empty() && text.back() != '\r' && text.back() != '\n';
  return ends + (lastLineOpen ? 1 : 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> entries = tw::readTableFileText(bytes);

  std::string joined;
  for (const std::string& entry : entries) {
    for (const char byte : entry) require(!isLineEndOrNul(byte), "an entry holds CR, LF or NUL");
    joined += entry;
  }

  const std::string_view text = bytes.substr(0, bytes.find('\0'));
  require(entries.size() == lineCount(text), "the entries are not one per line of the text");

  std::string expected;
  for (const char byte : text) {
    if (byte != '\r' && byte != '\n')
      expected += byte;
  }
  require(joined == expected, "the entries lost, added or reordered bytes of the text");

  require(tw::readTableFileText(tw::tableFileText(entries)) == entries,
          "writing the entries and reading them back changed them");
  return 0;
}
