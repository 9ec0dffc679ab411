#include "ui/OutputArea.h"

#include "ui/Text.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tw {

QPlainTextEdit* makeOutputArea(const char* name, QWidget* page) {
  auto* area = new QPlainTextEdit(page);
  area->setObjectName(QString::fromLatin1(name));
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(16);
  area->setFont(font);
  area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setTabChangesFocus(true);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area);
  return area;
}

// The document reads CR LF as one line end, so the emitted text goes in whole. What the program
// writes cannot be undone; only the user's own edits can.
void appendLines(QPlainTextEdit* area, const Lines& lines) {
  QTextDocument* document = area->document();
  document->setUndoRedoEnabled(false);
  QTextCursor end(document);
  end.movePosition(QTextCursor::End);
  end.insertText(toQt(lines.text()));
  document->setUndoRedoEnabled(true);
}

QString textWithCrLf(const QPlainTextEdit* area) {
  return area->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

}  // namespace tw
