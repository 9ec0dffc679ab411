#include "ui/WindowShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace tw {

namespace {

// A control's drop-down list is a window of its own but still part of the control, as it is to
// the user; a menu, or any other window, keeps its keys.
bool belongsTo(const QWidget* widget, const QWidget* window) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (widget == window)
      return true;
    if (widget->isWindow() &&
        (widget->windowType() != Qt::Popup || qobject_cast<const QMenu*>(widget) != nullptr))
      return false;
  }
  return false;
}

}  // namespace

WindowShortcuts::WindowShortcuts(QWidget* window, QList<QAction*> actions)
    : QObject(window), window_(window), actions_(std::move(actions)) {
  qApp->installEventFilter(this);
}

// Qt first offers a key to the focused control as a shortcut override, which a text box accepts
// for its own editing keys; accepting it here instead keeps the key from any other shortcut, and
// the key press that follows runs the action.
bool WindowShortcuts::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!belongsTo(widget, window_))
    return false;
  QAction* action = actionFor(*static_cast<QKeyEvent*>(event));
  if (action == nullptr)
    return false;
  if (type == QEvent::ShortcutOverride)
    event->accept();
  else
    action->trigger();
  return true;
}

QAction* WindowShortcuts::actionFor(const QKeyEvent& key) const {
  const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
  if (held != Qt::ControlModifier && held != (Qt::ControlModifier | Qt::ShiftModifier))
    return nullptr;
  const QKeySequence pressed(QKeyCombination(held, Qt::Key(key.key())));
  for (QAction* action : actions_) {
    if (action->shortcut() == pressed)
      return action;
  }
  return nullptr;
}

}  // namespace tw
