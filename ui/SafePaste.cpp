#include "ui/SafePaste.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace tw {

// The data belongs to the clipboard, which may replace or delete it whenever it handles an event
// of the windowing system, and reading a format from another program waits for such events: the
// pointer is checked again after every read.
QString pastableText(QClipboard::Mode mode) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (mode == QClipboard::Selection && !clipboard->supportsSelection())
    return {};
  const QPointer<const QMimeData> data = clipboard->mimeData(mode);
  if (data.isNull() || !data->hasText() || data.isNull())
    return {};
  QString text = data->text();
  if (data.isNull())
    return {};
  return text;
}

}  // namespace tw
