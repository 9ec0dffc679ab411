/*
 * Reads and joins the lines kept in one text, using the stored position of each line's end.
 */
#include "emit/Lines.h"

namespace tw {

void Lines::append(const Lines& other) {
  const std::size_t offset = text_.size();
  text_.append(other.text_);
  // The other list's ends count from its own start, so each is shifted by the length this text had
  // before.
  for (std::size_t end : other.ends_) ends_.push_back(offset + end);
}

std::string_view Lines::operator[](std::size_t i) const {
  const std::size_t begin = i == 0 ? 0 : ends_[i - 1] + 2;
  return std::string_view(text_).substr(begin, ends_[i] - begin);
}

void Lines::appendWithLf(std::string& out) const {
  for (std::size_t i = 0; i < size(); ++i) out.append((*this)[i]).push_back('\n');
}

std::vector<std::string> Lines::list() const {
  std::vector<std::string> lines;
  lines.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) lines.emplace_back((*this)[i]);
  return lines;
}

}  // namespace tw
