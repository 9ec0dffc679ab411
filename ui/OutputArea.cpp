#include "ui/OutputArea.h"

#include "ui/SafePasteEdit.h"
#include "ui/Text.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace tw {

QPlainTextEdit* makeOutputArea(const char* name, QWidget* page) {
  auto* area = new SafePasteEdit(page);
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

// The raw text keeps every character as the area holds it (toPlainText would turn a no-break
// space into a blank); each paragraph break in it becomes CR LF, and so does the line break that
// Shift+Enter types, which the area shows as a new line as well. Written in one pass into a string
// of its final size: QString::replace, widening every line end, keeps moving the rest of the text
// and took over half a second on a 400,000-line area.
QString textWithCrLf(const QPlainTextEdit* area) {
  const QString text = area->document()->toRawText();
  const auto isLineEnd = [](QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
  };
  QString crLf;
  crLf.reserve(text.size() + std::count_if(text.begin(), text.end(), isLineEnd));
  qsizetype start = 0;
  for (qsizetype end = 0; end < text.size(); ++end) {
    if (!isLineEnd(text[end]))
      continue;
    crLf.append(QStringView(text).mid(start, end - start)).append(u"\r\n");
    start = end + 1;
  }
  crLf.append(QStringView(text).mid(start));
  return crLf;
}

}  // namespace tw
