#include "cli/FindingsJson.h"

namespace tw {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when there is none.
std::size_t utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead < 0x80   ? 1
                             : lead < 0xC2 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
  if (length == 0 || length > text.size())
    return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80)
      return 0;
  // No overlong forms, no surrogates, nothing beyond U+10FFFF.
  if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) ||
      (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
    return 0;
  return length;
}

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 kept as it is. A table
// file may hold other 8-bit text; each byte that is no part of UTF-8 is written as the character
// of its value (Latin-1), so that the output is always JSON a parser takes.
std::string jsonString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto escaped = [](unsigned char byte) {
    return std::string{'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 15]};
  };
  std::string json = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    const std::size_t length = utf8Length(text.substr(i));
    if (c == '"' || c == '\\')
      json += {'\\', c};
    else if (c == '\n')
      json += "\\n";
    else if (c == '\r')
      json += "\\r";
    else if (c == '\t')
      json += "\\t";
    else if (byte < 0x20 || length == 0)
      json += escaped(byte);
    else
      json += text.substr(i, length);
    i += length == 0 ? 1 : length;
  }
  return json + "\"";
}

}  // namespace

std::string findingsJson(const std::vector<FileFinding>& findings) {
  std::string json = "[";
  for (const auto& [file, finding] : findings) {
    json += (json.size() > 1 ? ",\n " : "\n ");
    json += "{\"file\": " + jsonString(file) +
            ", \"line\": " + (finding.line > 0 ? std::to_string(finding.line) : "null") +
            ", \"severity\": \"" + (finding.error ? "error" : "warning") +
            "\", \"code\": " + jsonString(finding.code) +
            ", \"message\": " + jsonString(finding.message) + "}";
  }
  return json + (findings.empty() ? "]\n" : "\n]\n");
}

}  // namespace tw
