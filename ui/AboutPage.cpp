#include "ui/AboutPage.h"

#include "ui/JpegImage.h"

#include <QFile>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSplitter>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tw {

namespace {

constexpr char kAboutText[] =
    "<p><b>Hello from the Tablewright developers!</b></p>"
    "<p>Tablewright writes the boilerplate Java for one SQLite table of your Android app. Type "
    "the table name, add its fields, and let it write the helper constants, the CREATE TABLE "
    "constant, a Parcelable model class, the column array and the data-access methods. Switch "
    "to an output page by its tab and its whole text is copied to the clipboard, ready to "
    "paste.</p>"
    "<p>Questions, ideas and bug reports are welcome at <b>tablewright@example.org</b>; the "
    "README has this address too.</p>"
    "<p><b>New in version 1.0</b></p>"
    "<ul>"
    "<li>First release on Linux, built with Qt 6.</li>"
    "<li>Table files are saved safely: a failed save never leaves a half-written file.</li>"
    "<li>Table names that contain a path separator are refused.</li>"
    "</ul>";

// The picture is drawn at its natural size at the top left and never scaled. It stands in a
// column of its own width as tall as the page, so that the splitter and the text get the full
// height.
QWidget* makePictureColumn() {
  QFile file(":/about.jpg");
  file.open(QIODevice::ReadOnly);
  const QImage image = decodeJpeg(file.readAll());
  auto* picture = new QLabel;
  picture->setObjectName("Image1");
  picture->setPixmap(QPixmap::fromImage(image));
  picture->setFixedSize(image.size());

  auto* column = new QWidget;
  column->setFixedWidth(image.width());
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picture, 0, Qt::AlignLeft | Qt::AlignTop);
  return column;
}

QTextEdit* makeText() {
  auto* text = new QTextEdit;
  text->setObjectName("RichEdit1");
  QFont font("MS Sans Serif");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(19);
  text->setFont(font);
  text->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setHtml(QString::fromUtf8(kAboutText));
  text->setReadOnly(true);
  // Read-only, yet the keyboard selects and copies as the mouse does.
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return text;
}

}  // namespace

void buildAboutPage(QWidget* page) {
  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->setObjectName("Splitter2");
  splitter->setHandleWidth(3);
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(makePictureColumn());
  splitter->addWidget(makeText());
  splitter->setStretchFactor(1, 1);

  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);
  // At once, also on a page that is already shown.
  splitter->show();
}

}  // namespace tw
