#pragma once

#include <QObject>

class QTabWidget;

namespace tw {

// The page switches a user makes with the keyboard: Ctrl+Tab shows the next page and
// Ctrl+Shift+Tab the previous one, wrapping round at either end, from the page control and from
// every control on its pages (a text box or the grid's editor would otherwise take the key).
// Each counts as the user's switch, so the page control reports it. The mouse wheel over the
// tabs switches no page.
class PageSwitchKeys : public QObject {
 public:
  explicit PageSwitchKeys(QTabWidget* pages);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool onPages(QObject* watched) const;

  QTabWidget* pages_;
};

}  // namespace tw
