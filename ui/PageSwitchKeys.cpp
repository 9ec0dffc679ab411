/*
 * A filter on the whole application sees key presses before their target does and takes Ctrl+Tab
 * and Ctrl+Shift+Tab when the target is the page control or a widget inside it.
 */
#include "ui/PageSwitchKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

namespace tw {

namespace {

// +1 for Ctrl+Tab, -1 for Ctrl+Shift+Tab, 0 for any other key.
int pageStep(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (key.key() == Qt::Key_Tab && modifiers == Qt::ControlModifier)
    return 1;
  // Qt usually reports Tab with Shift held as Key_Backtab, so both keys count here.
  const bool backwards = key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab;
  if (backwards && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
    return -1;
  return 0;
}

}  // namespace

PageSwitchKeys::PageSwitchKeys(QTabWidget* pages) : QObject(pages), pages_(pages) {
  qApp->installEventFilter(this);
}

bool PageSwitchKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && watched == pages_->tabBar())
    return true;
  if (event->type() != QEvent::KeyPress || !onPages(watched))
    return false;
  const int step = pageStep(*static_cast<QKeyEvent*>(event));
  if (step == 0)
    return false;
  const int count = pages_->count();
  // Adding count keeps the sum from going negative: with 3 pages, stepping back from page 0 gives
  // (0 - 1 + 3) % 3 = 2.
  pages_->setCurrentIndex((pages_->currentIndex() + step + count) % count);
  return true;
}

bool PageSwitchKeys::onPages(QObject* watched) const {
  auto* widget = qobject_cast<QWidget*>(watched);
  return widget != nullptr && (widget == pages_ || pages_->isAncestorOf(widget));
}

}  // namespace tw
