#pragma once

#include <QObject>

class QTabBar;

namespace tw {

// Keeps the mouse wheel over a row of tabs from switching pages: the user switches pages by
// clicking a tab, by the arrow keys on the tabs, and by Ctrl+Tab and Ctrl+Shift+Tab, which the
// page control takes from every control on its pages.
class TabWheelBlocker : public QObject {
 public:
  explicit TabWheelBlocker(QTabBar* tabs);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tw
