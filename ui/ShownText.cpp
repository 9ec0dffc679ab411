#include "ui/ShownText.h"

#include "ui/Text.h"

namespace tw {

namespace {

bool continuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

// A character takes at most four bytes; bytes that are no UTF-8 show one by one anyway.
std::size_t shownStartBytes(std::string_view text) {
  std::size_t end = kShownBytes;
  for (int back = 0; back < 3 && continuesCharacter(text[end]); ++back) --end;
  return end;
}

QString shownText(std::string_view text) {
  if (!showsOnlyStart(text))
    return toQt(text);
  return toQt(text.substr(0, shownStartBytes(text))) + QChar(0x2026);
}

}  // namespace tw
