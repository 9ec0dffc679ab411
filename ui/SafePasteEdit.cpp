#include "ui/SafePasteEdit.h"

#include "ui/SafePaste.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace tw {

SafePasteEdit::SafePasteEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void SafePasteEdit::pasteFrom(QClipboard::Mode mode) {
  if (isReadOnly())
    return;
  const QString text = pastableText(mode);
  if (text.isEmpty())
    return;
  aboutToEdit();
  insertPasted(text);
  ensureCursorVisible();
}

// As the text control does: Ctrl+Shift+Insert pastes the selection where there is one.
void SafePasteEdit::keyPressEvent(QKeyEvent* event) {
  if (!event->matches(QKeySequence::Paste)) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  event->accept();
  const bool selection = event->key() == Qt::Key_Insert &&
                         event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                         QGuiApplication::clipboard()->supportsSelection();
  pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
}

// The middle button pastes the selection where the button was released, as the text control does.
void SafePasteEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::MiddleButton) {
    QPlainTextEdit::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  if (isReadOnly() || !QGuiApplication::clipboard()->supportsSelection())
    return;
  setTextCursor(cursorForPosition(event->position().toPoint()));
  pasteFrom(QClipboard::Selection);
}

// The standard menu, shown as the edit shows it, whose Paste is offered only for text there is
// and runs pasteFrom, and whose Cut and Delete do what the text control's do, after aboutToEdit.
void SafePasteEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu(event->pos());
  const auto runInstead = [this, menu](const char* name, auto&& run) {
    auto* action = menu->findChild<QAction*>(QLatin1String(name));
    if (action != nullptr) {
      action->disconnect();
      connect(action, &QAction::triggered, this, run);
    }
    return action;
  };
  if (QAction* paste = runInstead("edit-paste", [this] { pasteFrom(QClipboard::Clipboard); }))
    paste->setEnabled(!isReadOnly() && !pastableText(QClipboard::Clipboard).isEmpty());
  runInstead("edit-cut", [this] {
    aboutToEdit();
    cut();
  });
  runInstead("edit-delete", [this] {
    aboutToEdit();
    textCursor().removeSelectedText();
  });
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

bool SafePasteEdit::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && source->hasText();
}

void SafePasteEdit::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText())
    return;
  aboutToEdit();
  insertPasted(source->text());
  ensureCursorVisible();
}

}  // namespace tw
