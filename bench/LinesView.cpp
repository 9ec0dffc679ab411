#include "bench/LinesView.h"

#include <QPainter>
#include <QTextLayout>

namespace tw::bench {

namespace {

constexpr int kMargin = 4;  // a text document's margin

}  // namespace

LinesView::LinesView(QWidget* parent) : QWidget(parent) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(16);
  setFont(font);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  setFocusPolicy(Qt::StrongFocus);
}

void LinesView::setText(QString text) {
  text_ = std::move(text);
  selected_ = false;
  update();
}

void LinesView::selectAll() {
  selected_ = true;
  update();
}

void LinesView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(selected_ ? palette().highlightedText().color() : palette().text().color());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  const qreal lineWidth = width() - 2 * kMargin;
  // Read only: the clipboard may share the text, and a write access would copy all of it.
  const QString& text = text_;
  qreal y = kMargin;
  for (qsizetype start = 0; start < text.size() && y < height();) {
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0)
      end = text.size();
    qsizetype length = end - start;
    if (length > 0 && text[end - 1] == u'\r')
      --length;
    QTextLayout layout(text.mid(start, length), font());
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLeadingIncluded(true);
      line.setLineWidth(lineWidth);
      line.setPosition(QPointF(0, height));
      height += line.height();
    }
    layout.endLayout();
    if (selected_)
      painter.fillRect(QRectF(kMargin, y, lineWidth, height), palette().highlight());
    layout.draw(&painter, QPointF(kMargin, y));
    y += height;
    start = end + 1;
  }
}

}  // namespace tw::bench
