#include "cli/FindingsJson.h"

namespace tw {

namespace {

// A JSON string: quotes, backslashes and control characters escaped, every other byte as it is
// (names and types are UTF-8).
std::string jsonString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string json = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\')
      json += {'\\', c};
    else if (c == '\n')
      json += "\\n";
    else if (c == '\r')
      json += "\\r";
    else if (c == '\t')
      json += "\\t";
    else if (byte < 0x20)
      json += {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 15]};
    else
      json += c;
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
