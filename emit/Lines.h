#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The lines an emitter writes, held the way an output area holds them: one text in which every
// line is followed by CR LF. Building one text keeps large tables cheap to emit and to show.
class Lines {
 public:
  // Appends one line made of the pieces, joined with nothing between them.
  template <class... Pieces>
  void add(const Pieces&... pieces) {
    (text_.append(std::string_view(pieces)), ...);
    text_.append("\r\n");
    ends_.push_back(text_.size() - 2);
  }

  // Makes room for this many lines of this many bytes in all, CR LF included, so that a large
  // table is emitted without regrowing the text.
  void reserve(std::size_t lineCount, std::size_t textBytes) {
    ends_.reserve(lineCount);
    text_.reserve(textBytes);
  }

  // Appends all lines of another list after these.
  void append(const Lines& other);

  std::size_t size() const { return ends_.size(); }
  std::string_view operator[](std::size_t i) const;

  // Every line followed by CR LF, the last one included.
  const std::string& text() const { return text_; }

  // Appends every line to `out`, each followed by LF instead, the last one included.
  void appendWithLf(std::string& out) const;

  // The lines without their line ends.
  std::vector<std::string> list() const;

 private:
  std::string text_;
  std::vector<std::size_t> ends_;  // where each line's CR LF starts in text_
};

}  // namespace tw
