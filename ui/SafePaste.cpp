#include "ui/SafePaste.h"

#include <QGuiApplication>
#include <QMimeData>

namespace tw {

QString pastableText(QClipboard::Mode mode) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
  if (data == nullptr || !data->hasText())
    return {};
  return data->text();
}

}  // namespace tw
