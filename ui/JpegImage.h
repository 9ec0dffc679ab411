#pragma once

#include <QByteArray>
#include <QImage>

namespace tw {

// Decodes a JPEG file's bytes with libjpeg into an RGB888 image; grey pictures come out as RGB
// too. Damaged or truncated data gives a null image.
QImage decodeJpeg(const QByteArray& bytes);

}  // namespace tw
