// An output area holding only the first lines of its text in its document shows a selection
// pixel for pixel as a stock text edit shows it with the same text.
#include "WheelTurns.h"

#include "ui/OutputArea.h"
#include "ui/Text.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyleHints>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace tw {

namespace {

// Glyphs whose ink passes their advance at a line's start and end, or far beyond the end, empty
// lines, blanks at the end, lines beyond ASCII and right to left, and lines long enough to wrap.
Lines linesToSelect() {
  Lines lines;
  for (int i = 0; i < 60; ++i) {
    lines.add("Jj_TY at the start, and ink beyond the end: k_/\\");
    lines.add("    public static final String COLUMN_", std::to_string(i), " = \"column\";");
    lines.add("");
    lines.add("long enough to wrap on the narrow page at k_ and \\/ and T_k and j_ and Jk_ k_");
    lines.add("beyond ASCII: Stra\u00DFe, \u0192, \u03A9 \u2014 \u0438, fi");
    lines.add("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD");
    lines.add("}   ");
    lines.add("a mark that reaches beyond the end: x\u0361");
  }
  return lines;
}

Lines aFewLines() {
  Lines lines;
  lines.add("public class Person {");
  lines.add("}");
  return lines;
}

// An area and a stock text edit set up as the area sets itself up, each alone on a page.
struct AreaAndStockEdit {
  AreaAndStockEdit(QSize size, const Lines& lines) {
    area = new OutputArea("area", &areaPage);
    area->appendLines(lines);
    edit = new QPlainTextEdit(&editPage);
    edit->setFont(area->font());
    edit->setLineWrapMode(area->lineWrapMode());
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(&editPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit);
    QTextCursor(edit->document()).insertText(toQt(lines.text()));
    for (QWidget* page : {&areaPage, &editPage}) {
      page->resize(size);
      page->show();
      ready = QTest::qWaitForWindowExposed(page) && ready;
    }
  }
  QWidget areaPage;
  QWidget editPage;
  OutputArea* area;
  QPlainTextEdit* edit;
  bool ready = true;
};

QPalette darkColours() {
  QPalette palette;
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::Text, Qt::white);
  palette.setColor(QPalette::Highlight, Qt::darkBlue);
  palette.setColor(QPalette::HighlightedText, Qt::yellow);
  return palette;
}

using Step = std::function<void(QPlainTextEdit*)>;

void selectAll(QPlainTextEdit* edit) {
  edit->selectAll();
}

}  // namespace

class SelectionPaintTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void showsTheSelectionAsAStockEdit_data();
  void showsTheSelectionAsAStockEdit();
};

// A caret that does not blink is drawn, or not, alike in both.
void SelectionPaintTest::initTestCase() {
  QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void SelectionPaintTest::showsTheSelectionAsAStockEdit_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<Lines>("lines");
  QTest::addColumn<bool>("focused");
  QTest::addColumn<Step>("prepare");
  QTest::addColumn<Step>("select");
  const QSize page(511, 372);
  const Step asItIs = [](QPlainTextEdit*) {};
  QTest::newRow("all") << page << linesToSelect() << true << asItIs << Step(selectAll);
  QTest::newRow("all, the focus elsewhere")
      << page << linesToSelect() << false << asItIs << Step(selectAll);
  QTest::newRow("all, on a narrow page")
      << QSize(150, 700) << linesToSelect() << true << asItIs << Step(selectAll);
  QTest::newRow("all, scrolled") << page << linesToSelect() << true << asItIs
                                 << Step([](QPlainTextEdit* edit) {
                                      edit->selectAll();
                                      turnTheWheel(edit, 7);
                                    });
  QTest::newRow("from a click down two pages")
      << page << linesToSelect() << true << asItIs << Step([](QPlainTextEdit* edit) {
           QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(60, 100));
           QTest::keyClick(edit, Qt::Key_PageDown, Qt::ShiftModifier);
           QTest::keyClick(edit, Qt::Key_PageDown, Qt::ShiftModifier);
         });
  QTest::newRow("all, right to left")
      << page << linesToSelect() << true
      << Step([](QPlainTextEdit* edit) { edit->setLayoutDirection(Qt::RightToLeft); })
      << Step(selectAll);
  QTest::newRow("all, in dark colours")
      << page << linesToSelect() << true
      << Step([](QPlainTextEdit* edit) { edit->setPalette(darkColours()); }) << Step(selectAll);
  QTest::newRow("a few lines, the caret after them")
      << page << aFewLines() << true << asItIs << Step(selectAll);
}

void SelectionPaintTest::showsTheSelectionAsAStockEdit() {
  QFETCH(QSize, size);
  QFETCH(Lines, lines);
  QFETCH(bool, focused);
  QFETCH(Step, prepare);
  QFETCH(Step, select);
  AreaAndStockEdit shown(size, lines);
  QVERIFY(shown.ready);
  const auto painted = [&](QPlainTextEdit* edit) {
    prepare(edit);
    if (focused) {
      edit->window()->activateWindow();
      edit->setFocus();
      if (!QTest::qWaitFor([edit] { return edit->hasFocus(); }))
        return QImage();
    } else {
      edit->clearFocus();
    }
    select(edit);
    QApplication::processEvents();
    // What the screen shows, painted step by step as on a screen, the parts a scroll uncovers
    // included.
    QWidget* page = edit->window();
    return page->screen()->grabWindow(page->winId()).toImage();
  };
  const QImage byTheArea = painted(shown.area);
  QCOMPARE(shown.area->hasFocus(), focused);
  const QImage byTheEdit = painted(shown.edit);
  QCOMPARE(shown.edit->hasFocus(), focused);
  QVERIFY(shown.edit->textCursor().hasSelection());
  QVERIFY(byTheArea == byTheEdit);
}

}  // namespace tw

QTEST_MAIN(tw::SelectionPaintTest)
#include "SelectionPaintTest.moc"
