#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tw {

// The core holds 8-bit texts; on this system they are UTF-8, which the name forms keep intact
// since they change only ASCII bytes.
inline QString toQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string fromQt(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace tw
