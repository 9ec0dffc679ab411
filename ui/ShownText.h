#pragma once

#include <QString>

#include <string_view>

namespace tw {

// What a cell of the grid shows of a text: all of it up to kShownBytes bytes; beyond that its
// first bytes, cut before a character that would not fit, and "…". No screen is wide enough to
// show more of one line at the grid's font, and laying out or measuring a cell of megabytes
// would stop the window for seconds at every paint.
inline constexpr std::size_t kShownBytes = 4096;
QString shownText(std::string_view text);

// Whether shownText gives only the start of the text.
inline bool showsOnlyStart(std::string_view text) {
  return text.size() > kShownBytes;
}

// How many bytes of a text that showsOnlyStart shownText shows before its "…".
std::size_t shownStartBytes(std::string_view text);

}  // namespace tw
