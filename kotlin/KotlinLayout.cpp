#include "kotlin/KotlinLayout.h"

namespace tw {

namespace {

constexpr std::size_t kWidth = 100;

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

}  // namespace

std::string callText(const std::string& function, const std::vector<std::string>& arguments) {
  return function + "(" + joined(arguments) + ")";
}

void addCall(Lines& lines, const std::string& indent, const std::string& head,
             const std::vector<std::string>& arguments, const std::string& tail) {
  const std::string line = callText(head, arguments) + tail;
  if (indent.size() + line.size() <= kWidth) {
    lines.add(indent, line);
    return;
  }
  lines.add(indent, head, "(");
  for (std::size_t i = 0; i < arguments.size(); ++i)
    lines.add(indent, "    ", arguments[i], i + 1 < arguments.size() ? "," : "");
  lines.add(indent, ")", tail);
}

void addExpressionFunction(Lines& lines, const std::string& indent, const std::string& signature,
                           const std::string& head, const std::vector<std::string>& arguments,
                           const std::string& tail) {
  const std::string body = callText(head, arguments) + tail;
  if (indent.size() + signature.size() + 1 + body.size() <= kWidth) {
    lines.add(indent, signature, " ", body);
  } else if (indent.size() + 4 + body.size() <= kWidth) {
    lines.add(indent, signature);
    lines.add(indent, "    ", body);
  } else if (indent.size() + signature.size() + 1 + head.size() + 1 <= kWidth) {
    lines.add(indent, signature, " ", head, "(");
    for (std::size_t i = 0; i < arguments.size(); ++i)
      lines.add(indent, "    ", arguments[i], i + 1 < arguments.size() ? "," : "");
    lines.add(indent, ")", tail);
  } else {
    lines.add(indent, signature);
    addCall(lines, indent + "    ", head, arguments, tail);
  }
}

std::string kotlinText(const Lines& lines) {
  std::string text;
  lines.appendWithLf(text);
  return text;
}

}  // namespace tw
