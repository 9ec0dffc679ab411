#include "ui/PagerPage.h"

namespace tw {

// Tab and Backtab in the page's controls come through here while the page is shown; a hidden
// page is only asked as the page control hides it.
bool PagerPage::focusNextPrevChild(bool next) {
  if (isHidden())
    return true;
  return QWidget::focusNextPrevChild(next);
}

}  // namespace tw
