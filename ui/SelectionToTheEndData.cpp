#include "ui/SelectionToTheEndData.h"

#include <QBuffer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>

#include <utility>

namespace tw {

SelectionToTheEndData::SelectionToTheEndData(QString selected, QString written, qsizetype restStart)
    : selected_(std::move(selected)), written_(std::move(written)), restStart_(restStart) {}

QStringList SelectionToTheEndData::formats() const {
  return {QStringLiteral("text/plain"), QStringLiteral("text/html"),
          QStringLiteral("text/markdown"),
          QStringLiteral("application/vnd.oasis.opendocument.text")};
}

// Plain text, which most pastes ask for, comes straight from the text; the other formats need the
// selection's document. Each is made once, when first asked for, and kept.
QVariant SelectionToTheEndData::retrieveData(const QString& mimeType, QMetaType type) const {
  const QVariant made = QMimeData::retrieveData(mimeType, type);
  if (made.isValid() || !formats().contains(mimeType))
    return made;
  auto* self = const_cast<SelectionToTheEndData*>(this);
  if (mimeType == QLatin1String("text/plain"))
    self->setText(plainText());
  else
    self->makeOtherFormats();
  return QMimeData::retrieveData(mimeType, type);
}

QString SelectionToTheEndData::selection() const {
  return QString(selected_).append(QStringView(written_).mid(restStart_));
}

// As the document gives its plain text: every line end (CR LF, a CR or an LF alone, and the
// document's own separators) an LF, and a no-break space a blank.
QString SelectionToTheEndData::plainText() const {
  QString text = selection();
  QChar* chars = text.data();
  qsizetype out = 0;
  for (qsizetype in = 0; in < text.size(); ++in) {
    QChar c = chars[in];
    if (c == u'\r' && in + 1 < text.size() && chars[in + 1] == u'\n')
      continue;
    switch (c.unicode()) {
      case u'\r':
      case QChar::ParagraphSeparator:
      case QChar::LineSeparator:
      case 0xFDD0:  // the beginning and the end of a frame
      case 0xFDD1:
        c = u'\n';
        break;
      case QChar::Nbsp:
        c = u' ';
        break;
      default:
        break;
    }
    chars[out++] = c;
  }
  text.truncate(out);
  return text;
}

// The selection's own document, as the text edit's copy makes one of the selection.
void SelectionToTheEndData::makeOtherFormats() {
  QTextDocument document;
  QTextCursor cursor(&document);
  cursor.insertText(selection());
  cursor.select(QTextCursor::Document);
  const QTextDocumentFragment fragment(cursor);
  setData(QStringLiteral("text/html"), fragment.toHtml().toUtf8());
  setData(QStringLiteral("text/markdown"), fragment.toMarkdown().toUtf8());
  QBuffer odf;
  QTextDocumentWriter(&odf, "ODF").write(fragment);
  setData(QStringLiteral("application/vnd.oasis.opendocument.text"), odf.data());
}

}  // namespace tw
