#include "ui/OutputArea.h"

#include "ui/SelectionToTheEndData.h"
#include "ui/Text.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextBlock>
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
QString withCrLf(const QString& text) {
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

// How much of the text a key needs in the document before the edit handles it.
enum class KeyReach {
  kFirstLines,  // changes nothing, selects all, copies, or takes the caret to the start
  kCaret,       // moves the caret, or the end of the selection, by a page at most
  kWholeText,   // jumps to the end, or may change the text
};

// Tab and Shift+Tab move the focus on to the next control, as the widget takes them before the
// edit sees them when neither Ctrl nor Alt is held; with those, Tab is a key like any other.
bool movesTheFocus(const QKeyEvent* event) {
  return (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Whether the edit types the key's text, as Qt's text controls decide it: not when there is
// none, and not for a control character (Escape, or a letter with Ctrl) or anything typed with
// Ctrl or Ctrl+Shift, but for a formatting character (a zero-width joiner) always. Alt with Ctrl
// is AltGr on some keyboards, and types.
bool typesItsText(const QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty())
    return false;
  const QChar first = text.front();
  if (first.category() == QChar::Other_Format)
    return true;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
    return false;
  return first.category() != QChar::Other_Control || first == u'\t';
}

// The edit's own keys that may change the text, besides those that type; Undo and Redo only when
// there is something to undo or redo. The direction keys set the line's writing direction.
bool mayChangeTheText(const QKeyEvent* event, const QTextDocument* document) {
  if (event->matches(QKeySequence::Undo))
    return document->isUndoAvailable();
  if (event->matches(QKeySequence::Redo))
    return document->isRedoAvailable();
  static constexpr QKeySequence::StandardKey kEdits[] = {
      QKeySequence::Cut,
      QKeySequence::Paste,
      QKeySequence::Delete,
      QKeySequence::Backspace,
      QKeySequence::DeleteEndOfWord,
      QKeySequence::DeleteStartOfWord,
      QKeySequence::DeleteEndOfLine,
      QKeySequence::DeleteCompleteLine,
      QKeySequence::InsertParagraphSeparator,
      QKeySequence::InsertLineSeparator,
  };
  for (QKeySequence::StandardKey edit : kEdits) {
    if (event->matches(edit))
      return true;
  }
  switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Direction_L:
    case Qt::Key_Direction_R:
      return true;
    default:
      return typesItsText(event);
  }
}

// A key the edit does nothing with (Escape, a function key, Ctrl+Z with nothing to undo) leaves
// the first lines alone, as a page of a large table would otherwise wait for its whole text.
KeyReach keyReach(const QKeyEvent* event, const QTextDocument* document) {
  if (movesTheFocus(event) || event->matches(QKeySequence::SelectAll) ||
      event->matches(QKeySequence::Copy) || event->matches(QKeySequence::MoveToStartOfDocument) ||
      event->matches(QKeySequence::SelectStartOfDocument))
    return KeyReach::kFirstLines;
  static constexpr QKeySequence::StandardKey kCaretMoves[] = {
      QKeySequence::MoveToNextChar,     QKeySequence::MoveToPreviousChar,
      QKeySequence::MoveToNextWord,     QKeySequence::MoveToPreviousWord,
      QKeySequence::MoveToNextLine,     QKeySequence::MoveToPreviousLine,
      QKeySequence::MoveToNextPage,     QKeySequence::MoveToPreviousPage,
      QKeySequence::MoveToStartOfLine,  QKeySequence::MoveToEndOfLine,
      QKeySequence::MoveToStartOfBlock, QKeySequence::MoveToEndOfBlock,
      QKeySequence::SelectNextChar,     QKeySequence::SelectPreviousChar,
      QKeySequence::SelectNextWord,     QKeySequence::SelectPreviousWord,
      QKeySequence::SelectNextLine,     QKeySequence::SelectPreviousLine,
      QKeySequence::SelectNextPage,     QKeySequence::SelectPreviousPage,
      QKeySequence::SelectStartOfLine,  QKeySequence::SelectEndOfLine,
      QKeySequence::SelectStartOfBlock, QKeySequence::SelectEndOfBlock,
  };
  for (QKeySequence::StandardKey move : kCaretMoves) {
    if (event->matches(move))
      return KeyReach::kCaret;
  }
  if (event->matches(QKeySequence::MoveToEndOfDocument) ||
      event->matches(QKeySequence::SelectEndOfDocument) || mayChangeTheText(event, document))
    return KeyReach::kWholeText;
  return KeyReach::kFirstLines;
}

bool typesText(const QInputMethodEvent* event) {
  return !event->commitString().isEmpty() || !event->preeditString().isEmpty() ||
         event->replacementLength() != 0;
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
    if (document()->isEmpty()) {
      forgetWrittenText();
      return;
    }
    // A change the area did not see coming, made while the document holds only the first lines
    // (a drag that moves a selection out of the area removes it without a word): the rest goes
    // in once the change is done, as the document may not be changed from this signal.
    if (hasRestToShow()) {
      QMetaObject::invokeMethod(this, &OutputArea::holdWholeTextInDocument, Qt::QueuedConnection);
      return;
    }
    letGoOfWrittenText();
  });
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &OutputArea::keepAheadOfTheView);
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int scrolled) {
    if (scrolled != 0)
      keepAheadOfTheView();
  });
}

// Emptied, as a command empties the area before it writes, the area keeps the written text's
// memory for the next text when the last one filled at least a quarter of it (the memory grows
// in powers of two): a large text would otherwise be mapped afresh and faulted in page by page
// at every run of the command, while a text much smaller than the one before gives the memory
// back at the next run. Emptying raises more than one change; the first decides.
void OutputArea::forgetWrittenText() {
  shownEnd_ = 0;
  cutLines_.clear();
  if (written_.isEmpty())
    return;
  if (4 * written_.size() >= written_.capacity())
    written_.truncate(0);
  else
    written_ = QString();
}

// Once the user has changed the text and the document holds all of it, the document is the text;
// the written text stays only for the lines the document holds cut.
void OutputArea::letGoOfWrittenText() {
  if (!cutLines_.isEmpty())
    return;
  written_ = QString();
  shownEnd_ = 0;
}

// An area the user has changed takes the lines into its document; otherwise they are held as
// written.
// The lines are decoded straight into the written text, exactly as QString::fromUtf8 decodes each
// command's text elsewhere in the window, so that the text goes into the memory the last one
// left, when there is room, and not through a copy of its own first.
void OutputArea::appendLines(const Lines& lines) {
  if (!holding_ && document()->isEmpty())
    holding_ = true;
  cutLines_.appendDecoded(lines, written_);
  if (!holding_) {
    holdWholeTextInDocument();
    return;
  }
  keepAheadOfTheView();
}

QString OutputArea::textWithCrLf() const {
  if (holding_)
    return written_;
  return withCrLf(cutLines_.wholeText(document())).append(QStringView(written_).mid(shownEnd_));
}

// The document reads CR LF as one line end. A caret or a selection that ends at the end of the
// document moves on with the text added there, so while the document holds only the first
// lines, its end stands for the end of the whole text.
void OutputArea::showWrittenUpTo(qsizetype end) {
  giveDocumentTheFont();
  QTextDocument* doc = document();
  writing_ = true;
  doc->setUndoRedoEnabled(false);
  QTextCursor documentEnd(doc);
  documentEnd.movePosition(QTextCursor::End);
  cutLines_.writeToDocument(documentEnd, shownEnd_, end);
  shownEnd_ = end;
  doc->setUndoRedoEnabled(true);
  writing_ = false;
}

bool OutputArea::hasRestToShow() const {
  return shownEnd_ < written_.size();
}

bool OutputArea::selectionRunsToTheEnd() const {
  const int end = document()->characterCount() - 1;
  const QTextCursor caret = textCursor();
  return hasRestToShow() && (caret.position() == end || caret.anchor() == end);
}

// The block at the given height in the view, walked down to from the view's top as the edit's own
// hit test walks, laying out each block it passes; but without placing a cursor in the block's
// line, which would shape the line's text.
QTextBlock OutputArea::blockAtHeight(qreal y) const {
  QTextBlock block = firstVisibleBlock();
  qreal bottom = contentOffset().y() + blockBoundingRect(block).height();
  while (bottom <= y && block.next().isValid()) {
    block = block.next();
    bottom += blockBoundingRect(block).height();
  }
  return block;
}

// However a line wraps, it is at least one ascent high; so the view's height in ascents is more
// lines than fill the view. The document holds that many lines beyond the last line shown and
// beyond the caret and the anchor (unless they stand at the end), so that no single step of the
// user's, a page at most, reaches its end; short of that, it grows to twice as many.
void OutputArea::keepAheadOfTheView() {
  if (writing_ || !hasRestToShow())
    return;
  const int viewLines = viewport()->height() / std::max(1, fontMetrics().ascent()) + 2;
  const int end = document()->characterCount() - 1;
  const QTextCursor caret = textCursor();
  int reached = blockAtHeight(viewport()->rect().bottom()).blockNumber();
  for (int position : {caret.position(), caret.anchor()}) {
    if (position != end)
      reached = std::max(reached, document()->findBlock(position).blockNumber());
  }
  if (document()->blockCount() <= reached + viewLines)
    showMore(reached + 2 * viewLines - document()->blockCount());
}

void OutputArea::showMore(qsizetype lines) {
  qsizetype end = shownEnd_;
  for (; lines > 0 && end < written_.size(); --lines) {
    const qsizetype lineEnd = written_.indexOf(u'\n', end);
    end = lineEnd < 0 ? written_.size() : lineEnd + 1;
  }
  showWrittenUpTo(end);
}

void OutputArea::holdWholeTextInDocument() {
  if (!hasRestToShow())
    return;
  showWrittenUpTo(written_.size());
  if (!holding_)
    letGoOfWrittenText();
}

void OutputArea::aboutToEdit() {
  holdWholeTextInDocument();
}

// A pasted or dropped line too long to lay out goes in cut, as a written one does.
void OutputArea::insertPasted(const QString& text) {
  if (!CutLines::holdsLineToCut(text)) {
    insertPlainText(text);
    return;
  }
  QTextCursor cursor = textCursor();
  cutLines_.insertCut(cursor, text);
  setTextCursor(cursor);
}

// Copied, a selection that runs to the end hands over the rest of the text as it is, to be made
// into the clipboard's formats when they are asked for; so does one of a text with cut lines,
// which the selection takes whole where it takes in their "…". Dragged (a mouse button is down), it
// holds the rest in the document first: a drag that moves the selection out of the area removes
// what the document holds of it.
QMimeData* OutputArea::createMimeDataFromSelection() const {
  bool toTheEnd = selectionRunsToTheEnd();
  if (toTheEnd && QGuiApplication::mouseButtons() != Qt::NoButton) {
    const_cast<OutputArea*>(this)->holdWholeTextInDocument();
    toTheEnd = false;
  }
  if (!toTheEnd && cutLines_.isEmpty())
    return SafePasteEdit::createMimeDataFromSelection();
  return new SelectionToTheEndData(cutLines_.wholeSelection(textCursor()), written_,
                                   toTheEnd ? shownEnd_ : written_.size());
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

// The triggers of the table in OutputArea.h that arrive as events. Keys and input methods reach
// the edit itself; a drop, which may also move text within the area, reaches it through its
// viewport, as do the mouse, the wheel and the menu, which work in what the view shows.
bool OutputArea::needsWholeText(const QEvent* event) const {
  switch (event->type()) {
    case QEvent::KeyPress:
      switch (keyReach(static_cast<const QKeyEvent*>(event), document())) {
        case KeyReach::kWholeText:
          return true;
        case KeyReach::kCaret:
          return selectionRunsToTheEnd();
        case KeyReach::kFirstLines:
          return false;
      }
      return false;
    case QEvent::InputMethod:
      return typesText(static_cast<const QInputMethodEvent*>(event));
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

bool OutputArea::event(QEvent* event) {
  if (hasRestToShow() && needsWholeText(event))
    holdWholeTextInDocument();
  return SafePasteEdit::event(event);
}

bool OutputArea::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Paint)
    giveDocumentTheFont();
  if (hasRestToShow() && needsWholeText(event))
    holdWholeTextInDocument();
  return SafePasteEdit::viewportEvent(event);
}

void OutputArea::resizeEvent(QResizeEvent* event) {
  SafePasteEdit::resizeEvent(event);
  keepAheadOfTheView();
}

}  // namespace tw
