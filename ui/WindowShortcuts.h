#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeyEvent;
class QWidget;

namespace tw {

// The keyboard shortcuts of a window's actions, taken before the focused control sees the key:
// a text box would otherwise keep Ctrl+A or Ctrl+Del for itself. Each press of an action's
// shortcut anywhere in the window runs the action once, and the control never receives it;
// a held key repeats the action with the keyboard's repeat. A shortcut is Ctrl, or Ctrl and
// Shift, and one key, without Alt.
class WindowShortcuts : public QObject {
 public:
  WindowShortcuts(QWidget* window, QList<QAction*> actions);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* actionFor(const QKeyEvent& key) const;

  QWidget* window_;
  QList<QAction*> actions_;
};

}  // namespace tw
