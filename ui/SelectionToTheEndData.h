#pragma once

#include <QMimeData>
#include <QString>

namespace tw {

// What a copy of a selection that runs to the end of an output area's text hands the clipboard,
// while the area's document holds only the first lines of the text: the selected part of the
// document and the rest of the text as written. The formats, the same as the text edit's own
// copy gives, are made when a paste or another program first asks for one, not on the copy:
// under X, a selection is handed over as the primary selection as soon as it is made, and a page
// may run to millions of lines.
// Plain text is made from the text itself; the others from a document of the selection.
class SelectionToTheEndData : public QMimeData {
 public:
  // The selection is `selected`, as the document holds it, followed by `written` from `restStart`
  // on.
  SelectionToTheEndData(QString selected, QString written, qsizetype restStart);

  QStringList formats() const override;

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  QString selection() const;
  QString plainText() const;
  void makeOtherFormats();

  QString selected_;
  QString written_;
  qsizetype restStart_;
};

}  // namespace tw
