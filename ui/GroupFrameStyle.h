#pragma once

#include <QProxyStyle>

namespace tw {

// A group drawn as a thin frame in the palette's mid colour, its caption standing on the frame's
// top line a little in from the left, and the frame leaving all but its one-pixel border to the
// controls inside. Set on a group only; its controls keep the application's style.
class GroupFrameStyle : public QProxyStyle {
 public:
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget = nullptr) const override;
};

}  // namespace tw
