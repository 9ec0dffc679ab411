// clang-format off
// Regenerate ui/about.jpg: g++ -std=c++20 -fPIC tools/draw-about-picture.cpp $(pkg-config --cflags --libs Qt6Gui libjpeg) -o /tmp/draw-about-picture && /tmp/draw-about-picture ui/about.jpg
// clang-format on

// Draws the picture of the About page: a database cylinder above a table grid held in curly
// braces, with the program's name below, and writes it as a baseline JPEG.

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace tw {
namespace {

constexpr int kWidth = 131;
constexpr int kHeight = 187;

const QColor kInk(236, 240, 245);
const QColor kAmber(255, 183, 77);

void drawBackground(QPainter& painter) {
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, QColor(24, 38, 66));
  sky.setColorAt(1, QColor(18, 78, 92));
  painter.fillRect(0, 0, kWidth, kHeight, sky);
}

// A database drum: body, two bands and a lit top lid.
void drawCylinder(QPainter& painter) {
  const QRectF body(33, 14, 65, 46);
  const qreal lid = 14;
  QLinearGradient metal(body.left(), 0, body.right(), 0);
  metal.setColorAt(0, QColor(52, 110, 170));
  metal.setColorAt(0.45, QColor(110, 170, 225));
  metal.setColorAt(1, QColor(40, 86, 140));

  QPainterPath drum;
  drum.moveTo(body.left(), body.top() + lid / 2);
  drum.lineTo(body.left(), body.bottom() - lid / 2);
  drum.arcTo(QRectF(body.left(), body.bottom() - lid, body.width(), lid), 180, 180);
  drum.lineTo(body.right(), body.top() + lid / 2);
  drum.arcTo(QRectF(body.left(), body.top(), body.width(), lid), 0, -180);
  painter.setPen(QPen(QColor(20, 44, 80), 1.2));
  painter.setBrush(metal);
  painter.drawPath(drum);

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(210, 232, 250, 150), 1.2));
  for (qreal band : {body.top() + 16, body.top() + 30}) {
    painter.drawArc(QRectF(body.left(), band - lid / 2, body.width(), lid), 180 * 16, 180 * 16);
  }

  painter.setPen(QPen(QColor(20, 44, 80), 1.2));
  painter.setBrush(QColor(170, 212, 245));
  painter.drawEllipse(QRectF(body.left(), body.top(), body.width(), lid));
}

// The table: a title row and four rows, each with a type swatch and a name bar.
void drawTable(QPainter& painter) {
  const QRectF card(30, 76, 71, 70);
  painter.setPen(QPen(QColor(20, 44, 80), 1));
  painter.setBrush(QColor(245, 247, 250));
  painter.drawRoundedRect(card, 3, 3);

  const qreal rowHeight = card.height() / 5;
  painter.setPen(Qt::NoPen);
  painter.setBrush(kAmber);
  QPainterPath roundedTop;
  roundedTop.addRoundedRect(QRectF(card.left(), card.top(), card.width(), rowHeight), 3, 3);
  QPainterPath squareBottom;
  squareBottom.addRect(
      QRectF(card.left(), card.top() + rowHeight / 2, card.width(), rowHeight / 2));
  painter.drawPath(roundedTop.united(squareBottom));
  painter.setBrush(QColor(255, 246, 230));
  painter.drawRoundedRect(QRectF(card.left() + 5, card.top() + 5, 15, rowHeight - 10), 1.5, 1.5);
  painter.drawRoundedRect(QRectF(card.left() + 29, card.top() + 5, 26, rowHeight - 10), 1.5, 1.5);

  const QColor typeColours[] = {QColor(66, 133, 244), QColor(52, 168, 83), QColor(171, 71, 188),
                                QColor(52, 168, 83)};
  const qreal nameWidths[] = {22, 34, 28, 40};
  const qreal split = card.left() + 24;
  for (int row = 0; row < 4; ++row) {
    const qreal top = card.top() + rowHeight * (row + 1);
    if (row % 2 == 1) {
      painter.setBrush(QColor(226, 234, 243));
      painter.drawRect(QRectF(card.left() + 1, top, card.width() - 2, rowHeight));
    }
    painter.setBrush(typeColours[row]);
    painter.drawRoundedRect(QRectF(card.left() + 5, top + 4, 15, rowHeight - 8), 2, 2);
    painter.setBrush(QColor(90, 104, 124));
    painter.drawRoundedRect(QRectF(split + 5, top + 5, nameWidths[row], rowHeight - 10), 1.5, 1.5);
  }

  painter.setPen(QPen(QColor(150, 164, 184), 1));
  painter.drawLine(QPointF(split, card.top() + rowHeight), QPointF(split, card.bottom()));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(20, 44, 80), 1));
  painter.drawRoundedRect(card, 3, 3);
}

// The arrow from the drum down to the table, for "the table becomes code".
void drawArrow(QPainter& painter) {
  painter.setPen(QPen(kAmber, 2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(65.5, 63), QPointF(65.5, 71));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kAmber);
  painter.drawPolygon(QPolygonF({QPointF(61, 69), QPointF(70, 69), QPointF(65.5, 74)}));
}

QFont boldFont(const char* family, QFont::StyleHint hint, int pixelSize) {
  QFont font(family);
  font.setStyleHint(hint);
  font.setBold(true);
  font.setPixelSize(pixelSize);
  return font;
}

void drawBraces(QPainter& painter) {
  painter.setFont(boldFont("DejaVu Sans Mono", QFont::Monospace, 58));
  painter.setPen(kAmber);
  painter.drawText(QRectF(0, 72, 28, 78), Qt::AlignCenter, "{");
  painter.drawText(QRectF(103, 72, 28, 78), Qt::AlignCenter, "}");
}

void drawName(QPainter& painter) {
  painter.setFont(boldFont("DejaVu Sans", QFont::SansSerif, 15));
  painter.setPen(kInk);
  painter.drawText(QRectF(0, 156, kWidth, 24), Qt::AlignCenter, "Tablewright");
}

QImage drawPicture() {
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  drawBackground(painter);
  drawCylinder(painter);
  drawArrow(painter);
  drawTable(painter);
  drawBraces(painter);
  drawName(painter);
  painter.end();
  return picture.convertToFormat(QImage::Format_RGB888);
}

// Full chroma resolution keeps the thin coloured edges of the drawing sharp.
bool writeJpeg(const QImage& picture, const char* path) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) {
    std::perror(path);
    return false;
  }
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(picture.width());
  info.image_height = static_cast<JDIMENSION>(picture.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 92, TRUE);
  info.comp_info[0].h_samp_factor = 1;
  info.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row =
        const_cast<JSAMPROW>(picture.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(file) == 0;
}

}  // namespace
}  // namespace tw

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
    return 2;
  }
  // Text needs a font database, which needs an application; no window is ever shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return tw::writeJpeg(tw::drawPicture(), argv[1]) ? 0 : 1;
}
