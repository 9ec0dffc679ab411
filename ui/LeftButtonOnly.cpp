#include "ui/LeftButtonOnly.h"

#include <QMouseEvent>
#include <QWidget>

namespace tw {

LeftButtonOnly::LeftButtonOnly(QWidget* control) : QObject(control) {
  control->installEventFilter(this);
}

bool LeftButtonOnly::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
      return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
    default:
      return false;
  }
}

}  // namespace tw
