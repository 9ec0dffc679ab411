/*
 * Fixes the horizontal space around a tab's caption at 12 pixels and passes other metrics on.
 */
#include "ui/CompactTabStyle.h"

namespace tw {

int CompactTabStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
  if (metric == PM_TabBarTabHSpace)
    return 12;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace tw
