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

QVariant SelectionToTheEndData::retrieveData(const QString& mimeType, QMetaType type) const {
  if (!made_)
    const_cast<SelectionToTheEndData*>(this)->makeFormats();
  return QMimeData::retrieveData(mimeType, type);
}

// The selection's own document, as the text edit's copy makes one of the selection.
void SelectionToTheEndData::makeFormats() {
  made_ = true;
  QTextDocument document;
  QTextCursor cursor(&document);
  cursor.insertText(selected_.append(QStringView(written_).mid(restStart_)));
  selected_ = written_ = QString();
  cursor.select(QTextCursor::Document);
  const QTextDocumentFragment fragment(cursor);
  setData(QStringLiteral("text/html"), fragment.toHtml().toUtf8());
  setData(QStringLiteral("text/markdown"), fragment.toMarkdown().toUtf8());
  QBuffer odf;
  QTextDocumentWriter(&odf, "ODF").write(fragment);
  setData(QStringLiteral("application/vnd.oasis.opendocument.text"), odf.data());
  setText(fragment.toPlainText());
}

}  // namespace tw
