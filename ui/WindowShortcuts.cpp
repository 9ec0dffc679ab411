#include "ui/WindowShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tw {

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
  if (widget == nullptr || widget->window() != window_)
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
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
    return nullptr;
  const QKeySequence pressed(QKeyCombination(Qt::ControlModifier, Qt::Key(key.key())));
  for (QAction* action : actions_) {
    if (action->shortcut() == pressed)
      return action;
  }
  return nullptr;
}

}  // namespace tw
