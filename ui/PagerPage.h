#pragma once

#include <QWidget>

namespace tw {

// A page of the page control. When the control switches away from the page that holds the
// focus, it hides the page and then hands the focus to the page it shows. Qt would first pass
// the focus from the hidden page to the next control of the window's tab chain (which selects
// its text and tells assistive tools it has the focus) only to take it away again at once; the
// page leaves the focus where it is for the control to move.
class PagerPage : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  bool focusNextPrevChild(bool next) override;
};

}  // namespace tw
