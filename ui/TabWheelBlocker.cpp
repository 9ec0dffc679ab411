/*
 * An event filter on the tab bar swallows its wheel events and passes on the rest.
 */
#include "ui/TabWheelBlocker.h"

#include <QEvent>
#include <QTabBar>

namespace tw {

TabWheelBlocker::TabWheelBlocker(QTabBar* tabs) : QObject(tabs) {
  tabs->installEventFilter(this);
}

bool TabWheelBlocker::eventFilter(QObject*, QEvent* event) {
  return event->type() == QEvent::Wheel;
}

}  // namespace tw
