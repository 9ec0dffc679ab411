#pragma once

#include <string>
#include <string_view>

namespace tw {

// The text of one Java source file, written a line at a time: each line at a depth of four
// spaces a level, ended with LF as files on this system are.
class JavaText {
 public:
  template <class... Pieces>
  void line(int depth, const Pieces&... pieces) {
    text_.append(static_cast<std::size_t>(depth) * 4, ' ');
    (text_.append(std::string_view(pieces)), ...);
    text_ += '\n';
  }

  void blank() { text_ += '\n'; }

  // Whether a line of this text at this depth stays within the width a reviewer reads.
  static bool fits(int depth, std::string_view text) {
    return static_cast<std::size_t>(depth) * 4 + text.size() <= kWidth;
  }

  static constexpr std::size_t kWidth = 100;

  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace tw
