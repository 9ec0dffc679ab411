#include "ui/ShownText.h"

#include "ui/Text.h"

namespace tw {

namespace {

bool continuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

QString shownText(std::string_view text) {
  if (!showsOnlyStart(text))
    return toQt(text);
  std::size_t end = kShownBytes;
  while (end > 0 && continuesCharacter(text[end])) --end;
  return toQt(text.substr(0, end)) + QChar(0x2026);
}

}  // namespace tw
