/*
 * Checks the about page and the JPEG decoder behind its picture. Decoder tests feed decodeJpeg the
 * picture embedded as a resource, images freshly encoded by Qt, and broken byte strings, which
 * must give a null image. Page tests call buildAboutPage on a bare QWidget and look its children
 * up by object name, so those names are part of what is tested. The size 131 x 187 links both
 * halves: the decoder must yield it and the page must show it unscaled.
 */
#include "ui/AboutPage.h"
#include "ui/JpegImage.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTextEdit>
#include <QtTest>

namespace tw {

namespace {

// A resource that cannot be opened gives an empty array, which shows up as a wrong picture size in
// the test that decodes it.
QByteArray embeddedPicture() {
  QFile file(":/about.jpg");
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return file.readAll();
}

// Qt's own JPEG writer serves as an encoder independent of the decoder under test.
QByteArray encodeWithQt(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Quality 100 keeps the encoder's loss small enough for the tolerance in near().
  image.save(&buffer, "JPEG", 100);
  return bytes;
}

// JPEG is lossy, so each channel may be off by up to 6: an expected red of 200 accepts 194 to 206.
// Alpha is not compared.
bool near(QRgb actual, QRgb expected) {
  const int tolerance = 6;
  return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
         std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
         std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

}  // namespace

class AboutPageTest : public QObject {
  Q_OBJECT

 private slots:
  void embeddedPictureDecodesInColour() {
    const QImage picture = decodeJpeg(embeddedPicture());
    QCOMPARE(picture.size(), QSize(131, 187));
    QCOMPARE(picture.format(), QImage::Format_RGB888);
    // A grey pixel has three equal channels, so one pixel with differing channels proves that
    // colour survived. Both loops stop at the first one.
    bool coloured = false;
    for (int y = 0; y < picture.height() && !coloured; ++y) {
      for (int x = 0; x < picture.width() && !coloured; ++x) {
        const QRgb pixel = picture.pixel(x, y);
        coloured = qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel);
      }
    }
    QVERIFY(coloured);
  }

  // A wide, flat picture in one colour catches swapped sides and swapped channels; a grey one
  // must come out as RGB.
  void decodesSizeAndColour_data() {
    QTest::addColumn<QImage>("source");
    QTest::addColumn<QRgb>("expected");
    // The unequal sides expose a swap of width and height. The height of 10 is no multiple of
    // JPEG's 8-pixel block, so the last rows come from a padded block.
    QImage colour(24, 10, QImage::Format_RGB32);
    colour.fill(qRgb(200, 60, 20));
    QTest::newRow("colour") << colour << qRgb(200, 60, 20);
    QImage grey(24, 10, QImage::Format_Grayscale8);
    grey.fill(qRgb(90, 90, 90));
    QTest::newRow("grey") << grey << qRgb(90, 90, 90);
  }
  void decodesSizeAndColour() {
    QFETCH(QImage, source);
    QFETCH(QRgb, expected);
    const QByteArray bytes = encodeWithQt(source);
    QVERIFY(!bytes.isEmpty());
    const QImage decoded = decodeJpeg(bytes);
    QCOMPARE(decoded.size(), source.size());
    QCOMPARE(decoded.format(), QImage::Format_RGB888);
    QVERIFY(near(decoded.pixel(0, 0), expected));
    // (23, 9) is the last pixel of the 24 x 10 image, so a row or column lost at the end shows
    // here.
    QVERIFY(near(decoded.pixel(23, 9), expected));
  }

  void damagedDataGivesNullImage_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray picture = embeddedPicture();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("GIF89a and then some more bytes");
    // The explicit length covers the 2 marker bytes and the 15 characters after them.
    QTest::newRow("start marker, then garbage") << QByteArray("\xFF\xD8garbage garbage", 17);
    QTest::newRow("cut after the header") << picture.left(picture.size() / 20);
    // Half a picture must be refused as a whole, not returned with its lower part blank.
    QTest::newRow("cut in the middle") << picture.left(picture.size() / 2);
  }
  void damagedDataGivesNullImage() {
    QFETCH(QByteArray, bytes);
    QVERIFY(decodeJpeg(bytes).isNull());
  }

  void pageHoldsPictureSplitterAndText() {
    QWidget page;
    buildAboutPage(&page);
    auto* picture = page.findChild<QLabel*>("Image1");
    auto* splitter = page.findChild<QSplitter*>("Splitter2");
    auto* text = page.findChild<QTextEdit*>("RichEdit1");
    QVERIFY(picture && splitter && text);

    QCOMPARE(picture->pixmap().size(), QSize(131, 187));
    QCOMPARE(splitter->orientation(), Qt::Horizontal);
    QCOMPARE(splitter->handleWidth(), 3);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->font().pixelSize(), 19);
    QCOMPARE(text->frameShadow(), QFrame::Sunken);
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(text->toPlainText().contains("tablewright@example.org"));
  }

  // The picture keeps its size at the top left; the text fills the rest beside the splitter.
  void layoutAtPageSize_data() {
    QTest::addColumn<QSize>("pageSize");
    QTest::addColumn<QRect>("textGeometry");
    // The text starts at 131 + 3 = 134, picture width plus splitter handle, and takes the
    // remaining width: 511 - 134 = 377, and 700 - 134 = 566 in the next row.
    QTest::newRow("stored size") << QSize(511, 372) << QRect(134, 0, 377, 372);
    QTest::newRow("larger") << QSize(700, 500) << QRect(134, 0, 566, 500);
  }
  void layoutAtPageSize() {
    QFETCH(QSize, pageSize);
    QFETCH(QRect, textGeometry);
    QWidget page;
    buildAboutPage(&page);
    page.resize(pageSize);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* picture = page.findChild<QLabel*>("Image1");
    auto* text = page.findChild<QTextEdit*>("RichEdit1");
    // mapTo gives page coordinates however deeply the widget is nested. The comparison is retried
    // because layouts settle through events after the window is shown.
    QTRY_COMPARE(QRect(text->mapTo(&page, QPoint(0, 0)), text->size()), textGeometry);
    QCOMPARE(QRect(picture->mapTo(&page, QPoint(0, 0)), picture->size()), QRect(0, 0, 131, 187));
    QVERIFY(text->verticalScrollBar()->isVisible());
    QVERIFY(text->horizontalScrollBar()->isVisible());
  }
};

}  // namespace tw

QTEST_MAIN(tw::AboutPageTest)
#include "AboutPageTest.moc"
