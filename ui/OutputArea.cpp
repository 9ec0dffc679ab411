#include "ui/OutputArea.h"

#include "ui/Text.h"

#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

namespace tw {

namespace {

// The raw text keeps every character as the document holds it (toPlainText would turn a no-break
// space into a blank); each paragraph break in it becomes CR LF, and so does the line break that
// Shift+Enter types, which the area shows as a new line as well. Written in one pass into a string
// of its final size: QString::replace, widening every line end, keeps moving the rest of the text
// and took over half a second on a 400,000-line area.
QString documentTextWithCrLf(const QTextDocument* document) {
  const QString text = document->toRawText();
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

// Keys that leave the text, the caret and the view alone: modifiers pressed on their own, and
// the Tab keys, which move the focus or switch pages.
bool leavesTheTextAlone(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return true;
    default:
      return false;
  }
}

// The events by which the user starts to work in the text: the edit must hold all of it before
// it handles them. The middle button's release pastes.
bool worksInTheText(const QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      return !leavesTheTextAlone(static_cast<const QKeyEvent*>(event));
    case QEvent::MouseButtonRelease:
      return static_cast<const QMouseEvent*>(event)->button() == Qt::MiddleButton;
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace

OutputArea::OutputArea(const char* name, QWidget* page) : SafePasteEdit(page) {
  setObjectName(QString::fromLatin1(name));
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(16);
  setFont(font);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(this);
  connect(document(), &QTextDocument::contentsChange, this, [this] {
    if (writing_)
      return;
    holding_ = false;
    letGoOfWrittenText();
  });
}

// Changed by the user, the document is the text, and the written text goes. Emptied, as a
// command empties the area before it writes, the area keeps the written text's memory for the
// next text when the last one filled at least a quarter of it (the memory grows in powers of
// two): a large text would otherwise be mapped afresh and faulted in page by page at every run
// of the command, while a text much smaller than the one before gives the memory back at the
// next run. Emptying raises more than one change; the first decides.
void OutputArea::letGoOfWrittenText() {
  if (!document()->isEmpty())
    written_ = QString();
  else if (written_.isEmpty())
    return;
  else if (4 * written_.size() >= written_.capacity())
    written_.truncate(0);
  else
    written_ = QString();
}

// An area that was cleared holds what is written next as written; one the user has changed
// takes the lines into its document.
void OutputArea::appendLines(const Lines& lines) {
  if (!holding_ && document()->isEmpty()) {
    holding_ = true;
    shownEnd_ = 0;
    shownLines_ = 0;
  }
  if (!holding_) {
    writeToDocument(toQt(lines.text()));
    return;
  }
  appendToWritten(lines.text());
  showEnoughLines();
}

// Decoded straight into the written text, exactly as QString::fromUtf8 decodes each command's
// text elsewhere in the window, so that the text goes into the memory the last one left, when
// there is room, and not through a copy of its own first.
void OutputArea::appendToWritten(std::string_view utf8) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const qsizetype start = written_.size();
  written_.resize(start + decoder.requiredSpace(static_cast<qsizetype>(utf8.size())));
  const QChar* end = decoder.appendToBuffer(
      written_.data() + start, QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
  written_.truncate(end - written_.constData());
}

QString OutputArea::textWithCrLf() const {
  return holding_ ? written_ : documentTextWithCrLf(document());
}

// The document reads CR LF as one line end, so the text goes in whole.
void OutputArea::writeToDocument(const QString& text) {
  giveDocumentTheFont();
  QTextDocument* doc = document();
  writing_ = true;
  doc->setUndoRedoEnabled(false);
  QTextCursor end(doc);
  end.movePosition(QTextCursor::End);
  end.insertText(text);
  doc->setUndoRedoEnabled(true);
  writing_ = false;
}

// However a line wraps, it is at least one ascent high; so this many lines fill the area, and
// the screen too, which it cannot outgrow without a resize that asks for more.
void OutputArea::showEnoughLines() {
  if (!holding_ || shownEnd_ == written_.size())
    return;
  int height = viewport()->height();
  if (const QScreen* shownOn = screen())
    height = std::max(height, shownOn->virtualSize().height());
  const qsizetype wanted = height / std::max(1, fontMetrics().ascent()) + 2;
  qsizetype end = shownEnd_;
  qsizetype lines = shownLines_;
  for (; lines < wanted && end < written_.size(); ++lines) {
    const qsizetype lineEnd = written_.indexOf(u'\n', end);
    end = lineEnd < 0 ? written_.size() : lineEnd + 1;
  }
  if (end == shownEnd_)
    return;
  writeToDocument(written_.mid(shownEnd_, end - shownEnd_));
  shownEnd_ = end;
  shownLines_ = lines;
}

void OutputArea::holdWholeTextInDocument() {
  if (!holding_ || shownEnd_ == written_.size())
    return;
  writeToDocument(written_.mid(shownEnd_));
  shownEnd_ = written_.size();
}

// Setting a font lays out the document in it, which loads the font: until the area is first
// shown or drawn, or text goes into it, its document keeps the font it was made with, so that
// the five areas on pages the window's first frame does not show load no font before it.
void OutputArea::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange && !documentHasFont_) {
    QAbstractScrollArea::changeEvent(event);
    return;
  }
  SafePasteEdit::changeEvent(event);
}

void OutputArea::giveDocumentTheFont() {
  if (documentHasFont_)
    return;
  documentHasFont_ = true;
  document()->setDefaultFont(font());
}

void OutputArea::showEvent(QShowEvent* event) {
  giveDocumentTheFont();
  SafePasteEdit::showEvent(event);
}

bool OutputArea::event(QEvent* event) {
  if (worksInTheText(event))
    holdWholeTextInDocument();
  return SafePasteEdit::event(event);
}

// Mouse, wheel, menu and drag events reach the edit through its viewport.
bool OutputArea::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Paint)
    giveDocumentTheFont();
  if (worksInTheText(event))
    holdWholeTextInDocument();
  return SafePasteEdit::viewportEvent(event);
}

void OutputArea::resizeEvent(QResizeEvent* event) {
  SafePasteEdit::resizeEvent(event);
  showEnoughLines();
}

}  // namespace tw
