#include "ui/WhollySelectedLine.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace tw {

namespace {

bool isPrintableAscii(QChar c) {
  return c.unicode() >= 0x20 && c.unicode() < 0x7F;
}

// The line's box as Qt's text layout makes it: the line's text, its height rounded up.
QRectF lineBox(const QTextLayout& layout, const QPointF& offset) {
  QRectF box = layout.lineAt(0).naturalTextRect().translated(offset + layout.position());
  box.setBottom(qCeil(box.bottom()));
  return box;
}

// Beyond the text, the box holds the line end: a quarter of the line's height.
qreal lineEndWidth(const QRectF& box) {
  return box.height() / 4;
}

}  // namespace

qreal asciiInkOverhang(const QFont& font) {
  const QFontMetricsF metrics(font);
  qreal overhang = 0;
  for (char16_t c = u'!'; c <= u'~'; ++c)
    overhang = std::max(overhang, -metrics.rightBearing(QChar(c)));
  return overhang;
}

bool isWhollySelectedLine(const QTextBlock& block, int start, int end, qreal inkOverhang) {
  const QTextLayout* layout = block.layout();
  if (start >= block.position() || end < block.position() + block.length() ||
      layout->lineCount() != 1)
    return false;
  const QString text = block.text();
  if (!std::all_of(text.begin(), text.end(), isPrintableAscii))
    return false;
  // A pixel either way for the rounding of the glyphs' metrics and for their places between
  // pixels.
  constexpr qreal kRounding = 2;
  return inkOverhang + kRounding <= lineEndWidth(lineBox(*layout, QPointF()));
}

void paintWhollySelectedLine(QPainter* painter, const QTextBlock& block, const QPointF& offset,
                             const QRect& clip, const QTextCharFormat& selection) {
  const QTextLayout* layout = block.layout();
  const QRectF within(clip);
  const QRectF box = lineBox(*layout, offset);
  QPainterPath outline;
  outline.setFillRule(Qt::WindingFill);
  outline.addRect(box & within);
  outline.addRect(QRectF(box.right(), box.top(), lineEndWidth(box), box.height()) & within);
  painter->save();
  painter->setPen(Qt::NoPen);
  painter->setBrush(selection.background());
  painter->drawPath(outline);
  // Qt draws the text within the layout's bounds, which a glyph's ink may pass on the left, above
  // and below.
  const QRectF bounds = layout->boundingRect().translated(offset + layout->position());
  painter->setClipRect(
      QRectF(bounds.left(), bounds.top(), within.right() - bounds.left(), bounds.height()),
      Qt::IntersectClip);
  painter->setPen(QPen(selection.foreground(), 0));
  layout->draw(painter, offset, {}, within);
  painter->restore();
}

}  // namespace tw
