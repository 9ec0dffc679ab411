#pragma once

#include <QProxyStyle>

namespace tw {

// Tabs as narrow as the designed ones: the caption with a little room on either side, so that
// the tabs of all seven pages fit in one row of the page control at its stored width.
class CompactTabStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

}  // namespace tw
