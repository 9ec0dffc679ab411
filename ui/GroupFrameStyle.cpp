#include "ui/GroupFrameStyle.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

namespace tw {

namespace {

constexpr int kCaptionTop = 6;   // the frame's top line runs through the caption's middle
constexpr int kCaptionLeft = 7;  // where the caption's gap in the line begins
constexpr int kCaptionPadding = 1;
constexpr int kCaptionRoom = 4;  // the caption is centred in a space this much wider than it

// The caption's gap in the frame's top line: its space and a pixel on either side.
QRect captionGap(const QStyleOptionGroupBox* group) {
  return QRect(
      kCaptionLeft, 0,
      group->fontMetrics.horizontalAdvance(group->text) + kCaptionRoom + 2 * kCaptionPadding,
      group->fontMetrics.height());
}

}  // namespace

QRect GroupFrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl part, const QWidget* widget) const {
  const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || group == nullptr)
    return QProxyStyle::subControlRect(control, option, part, widget);
  const QRect frame = option->rect.adjusted(0, kCaptionTop, 0, 0);
  switch (part) {
    case SC_GroupBoxFrame:
      return frame;
    case SC_GroupBoxContents:
      return frame.adjusted(1, 1, -1, -1);
    case SC_GroupBoxLabel:
      return captionGap(group).adjusted(kCaptionPadding, 0, -kCaptionPadding, 0);
    default:
      return {};
  }
}

void GroupFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
  const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || group == nullptr) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
  const QColor line = option->palette.color(QPalette::Mid);
  painter->save();
  painter->setClipRegion(QRegion(option->rect) - captionGap(group));
  painter->fillRect(frame.left(), frame.top(), frame.width(), 1, line);
  painter->fillRect(frame.left(), frame.bottom(), frame.width(), 1, line);
  painter->fillRect(frame.left(), frame.top(), 1, frame.height(), line);
  painter->fillRect(frame.right(), frame.top(), 1, frame.height(), line);
  painter->restore();
  drawItemText(painter, subControlRect(control, option, SC_GroupBoxLabel, widget),
               Qt::AlignCenter | Qt::TextShowMnemonic, option->palette,
               option->state & State_Enabled, group->text, QPalette::WindowText);
}

// The caption's size, as the group measures it, and the frame around it.
QSize GroupFrameStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                        const QSize& contents, const QWidget* widget) const {
  if (type != CT_GroupBox)
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
  return contents + QSize(2, kCaptionTop + 2);
}

}  // namespace tw
