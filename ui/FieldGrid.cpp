#include "ui/FieldGrid.h"

#include "ui/AnyLength.h"
#include "ui/CellDelegate.h"
#include "ui/Dialogs.h"
#include "ui/ShownText.h"
#include "ui/Text.h"
#include "ui/TitleRow.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace tw {

namespace {

constexpr int kTypeColumnWidth = 244;
constexpr int kRowPadding = 6;   // around the text of a row, grid line included
constexpr int kWheelStep = 120;  // one notch, in eighths of a degree

// The window's shortcuts Ctrl+A, Ctrl+E, Ctrl+L, Ctrl+S and Ctrl+Delete, which a line edit would
// otherwise keep for itself while it has the focus.
bool isWindowShortcut(const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
    return false;
  switch (key.key()) {
    case Qt::Key_A:
    case Qt::Key_E:
    case Qt::Key_L:
    case Qt::Key_S:
    case Qt::Key_Delete:
      return true;
    default:
      return false;
  }
}

// Whether the caret stands at the start (or the end) of the text with nothing or all of it
// selected: only then do Left and Home (Right and End) leave the text and move the cell.
bool caretAtStart(const QLineEdit& editor) {
  return editor.cursorPosition() == 0 &&
         (!editor.hasSelectedText() || editor.selectedText() == editor.text());
}
bool caretAtEnd(const QLineEdit& editor) {
  return editor.cursorPosition() == editor.text().size() &&
         (!editor.hasSelectedText() || editor.selectedText() == editor.text());
}

}  // namespace

FieldGrid::FieldGrid(FieldList& fields, QWidget* parent)
    : QTableView(parent),
      fields_(fields),
      model_(new FieldTableModel(fields, this)),
      editor_(new QLineEdit(viewport())),
      shownRows_(fields.RowCount() - 1) {
  setObjectName(QStringLiteral("jadval"));
  setHorizontalHeader(new TitleRow(this));
  // Hidden before the model comes, the row numbers are never measured.
  verticalHeader()->hide();
  setModel(model_);
  setItemDelegate(new CellDelegate(this));
  setSelectionMode(SingleSelection);
  setEditTriggers(NoEditTriggers);
  setTabKeyNavigation(false);
  fitRowsToFont();
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(true);
  setColumnWidth(0, kTypeColumnWidth);

  editor_->setObjectName(QStringLiteral("inPlaceEditor"));
  editor_->setFrame(false);
  takeAnyLength(editor_);
  editor_->hide();
  editor_->installEventFilter(this);
  connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
    run([&] { fields_.EditCellInPlace(fromQt(text)); }, EditorText::Keep);
  });
  showList(EditorText::Keep);
}

void FieldGrid::refresh() {
  guarded([this] { showList(EditorText::Reload); });
}

// Runs one step of the user's input on the list, then shows what it left, also after a failure.
template <class Action>
void FieldGrid::run(Action&& action, EditorText text) {
  guarded(action);
  guarded([&] { showList(text); });
}

// The editor is reloaded when asked, and whenever the rows or the current cell have changed.
void FieldGrid::showList(EditorText text) {
  const int rows = fields_.RowCount() - 1;
  if (rows != shownRows_) {
    shownRows_ = rows;
    model_->announceRowsChanged();
    text = EditorText::Reload;
  } else {
    model_->announceTextsChanged();
  }
  const QModelIndex cell = model_->index(fields_.CurrentRow() - 1, fields_.CurrentColumn());
  if (cell != currentIndex()) {
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    text = EditorText::Reload;
  }
  scrollTo(cell);
  if (!editor_->isHidden() && text == EditorText::Reload)
    loadEditor();
  placeEditor();
}

// Rows as tall as a line of the grid's font needs, as the window's font comes and changes.
void FieldGrid::fitRowsToFont() {
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
}

void FieldGrid::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    fitRowsToFont();
}

void FieldGrid::loadEditor() {
  showInEditor(fields_.LoadInPlaceEditor());
}

// A text longer than a cell shows is shown as its start, and the editor is then read-only: the
// list keeps it whole, and a keystroke can no longer put that start in its place. Keys still
// move through the grid, and Edit changes the entry.
void FieldGrid::showInEditor(const std::string& text) {
  editor_->setReadOnly(showsOnlyStart(text));
  editor_->setText(shownText(text));
  editor_->selectAll();
}

void FieldGrid::placeEditor() {
  editor_->setGeometry(visualRect(currentIndex()));
}

void FieldGrid::updateEditorGeometries() {
  QTableView::updateEditorGeometries();
  placeEditor();
}

// While it is hidden the editor cannot take the focus, so the grid takes it and hands it on. The
// editor then stays the grid's focus proxy until the focus leaves it, so that Tab and Shift+Tab
// pass over the grid and its editor as one stop.
void FieldGrid::focusInEvent(QFocusEvent* event) {
  event->accept();
  if (!editor_->isHidden())
    return;
  editor_->show();
  guarded([this] {
    loadEditor();
    placeEditor();
  });
  setFocusProxy(editor_);  // moves the focus on to the editor
}

// Presses that land on the shown editor are the editor's and never arrive here.
void FieldGrid::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton)
    return;
  const QModelIndex cell = indexAt(event->position().toPoint());
  if (!cell.isValid())
    return;
  const int row = cell.row() + 1;
  const int column = cell.column();
  run(
      [&] {
        if (row == fields_.CurrentRow() && column == fields_.CurrentColumn()) {
          loadEditor();  // the press gave the grid the focus, which showed the editor
        } else {
          fields_.RequestCell(column, row);
        }
        fields_.RaiseClick();
      },
      EditorText::Keep);
}

// Dragging selects nothing and releasing does nothing: the press alone moves the current cell.
void FieldGrid::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}
void FieldGrid::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

// The second press of a double click.
void FieldGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
}

// The wheel moves the current row one row a notch and scrolls only by following it.
void FieldGrid::wheelEvent(QWheelEvent* event) {
  event->accept();
  wheelDelta_ += event->angleDelta().y();
  while (std::abs(wheelDelta_) >= kWheelStep) {
    const bool down = wheelDelta_ < 0;
    wheelDelta_ += down ? kWheelStep : -kWheelStep;
    run(
        [&] {
          const int row = fields_.CurrentRow();
          if (down && row < fields_.RowCount() - 1)
            fields_.MoveCurrentRow(row + 1);
          if (!down && row > 1)
            fields_.MoveCurrentRow(row - 1);
        },
        EditorText::Keep);
  }
}

// Keys come through the editor, which holds the focus; one sent to the grid itself can still
// move the current cell, and any other goes on to the window.
void FieldGrid::keyPressEvent(QKeyEvent* event) {
  if (!takeGridKey(*event))
    event->ignore();
}

bool FieldGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched != editor_)
    return QTableView::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Left unaccepted, the key goes to the window's shortcut instead of the editor.
      return isWindowShortcut(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyPress:
      return takeGridKey(*static_cast<QKeyEvent*>(event));
    case QEvent::Wheel:
      wheelEvent(static_cast<QWheelEvent*>(event));
      return true;
    case QEvent::FocusOut: {
      // A box or menu of the window, or another window, takes the focus only for a while.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        setFocusProxy(nullptr);
        editor_->hide();
      }
      return false;
    }
    default:
      return false;
  }
}

// The keys that work on the grid rather than on the edited text. Up and Down stop at the first
// and last field rows, so Down on the last row does nothing; Insert and Ctrl+Delete are taken
// and do nothing.
bool FieldGrid::takeGridKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const bool plain = modifiers == Qt::NoModifier;
  const bool control = modifiers == Qt::ControlModifier;
  const int row = fields_.CurrentRow();
  const int lastRow = fields_.RowCount() - 1;
  const int column = fields_.CurrentColumn();
  switch (key.key()) {
    case Qt::Key_Escape:
      if (!plain)
        return false;
      cancelEdit();
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (control) {
        const int target = key.key() == Qt::Key_Up ? 1 : lastRow;
        run([&] { fields_.MoveCurrentRow(target); }, EditorText::Keep);
        return true;
      }
      if (!plain)
        return false;
      requestCell(column, std::clamp(row + (key.key() == Qt::Key_Up ? -1 : 1), 1, lastRow));
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (!plain)
        return false;
      requestCell(column, std::clamp(row + (key.key() == Qt::Key_PageUp ? -1 : 1) * rowsPerPage(),
                                     1, lastRow));
      return true;
    case Qt::Key_Left:
    case Qt::Key_Home:
      if (!plain || !caretAtStart(*editor_))
        return false;
      requestCell(0, row);
      return true;
    case Qt::Key_Right:
    case Qt::Key_End:
      if (!plain || !caretAtEnd(*editor_))
        return false;
      requestCell(1, row);
      return true;
    case Qt::Key_Insert:
      return plain;
    case Qt::Key_Delete:
      return control;
    default:
      return false;
  }
}

// A target other than the current cell is requested and followed by the click notification,
// whether or not the list moved the cell.
void FieldGrid::requestCell(int column, int row) {
  if (column == fields_.CurrentColumn() && row == fields_.CurrentRow())
    return;
  run(
      [&] {
        fields_.RequestCell(column, row);
        fields_.RaiseClick();
      },
      EditorText::Keep);
}

// Escape either puts back the text that was loaded, selected, or removes a blank current row.
void FieldGrid::cancelEdit() {
  EditorText text = EditorText::Reload;
  guarded([&] {
    if (!fields_.CancelInPlace())
      return;
    showInEditor(fields_.InPlaceText());
    text = EditorText::Keep;
  });
  guarded([&] { showList(text); });
}

int FieldGrid::rowsPerPage() const {
  return std::max(1, viewport()->height() / std::max(1, rowHeight(0)));
}

}  // namespace tw
