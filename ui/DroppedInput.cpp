/*
 * Puts an event filter on a control that asks a caller's predicate about each event before the
 * control sees it; an answer of true ends the delivery there.
 */
#include "ui/DroppedInput.h"

#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace tw {

namespace {

class InputDropper : public QObject {
 public:
  InputDropper(QWidget* control, std::function<bool(const QEvent&)> drop)
      : QObject(control), drop_(std::move(drop)) {
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override { return drop_(*event); }

 private:
  std::function<bool(const QEvent&)> drop_;
};

}  // namespace

void dropInput(QWidget* control, std::function<bool(const QEvent&)> drop) {
  new InputDropper(control, std::move(drop));  // owned by the control
}

bool isWheel(const QEvent& event) {
  return event.type() == QEvent::Wheel;
}

bool isOtherThanLeftButton(const QEvent& event) {
  // The type is tested first because only mouse events may be cast; moves pass even while the
  // right button is held.
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
      return static_cast<const QMouseEvent&>(event).button() != Qt::LeftButton;
    default:
      return false;
  }
}

}  // namespace tw
