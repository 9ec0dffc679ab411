// A selection in an output page that runs to the end of its text, while the page's document
// holds only the first lines, as another program receives it on a real X server: as the primary
// selection, and dragged out. Run by under-xvfb, which starts the server.
#include "ui/OutputArea.h"

#include <QApplication>
#include <QDrag>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextBlock>
#include <QtTest>

namespace tw {

class SelectionUnderXTest : public QObject {
  Q_OBJECT

 private slots:
  void anotherProgramReadsTheWholeText();
  void aSelectionDraggedOutOfTheAreaMoves();
};

void SelectionUnderXTest::anotherProgramReadsTheWholeText() {
  Lines lines;
  for (int i = 0; i < 3000; ++i)
    lines.add("public static final String FIELD", std::to_string(i), " = \"field\";");
  lines.add("private\u00A0static\tfinal");
  QWidget page;
  page.resize(511, 372);
  auto* area = new OutputArea("area", &page);
  page.show();
  QVERIFY(QTest::qWaitForWindowExposed(&page));
  area->appendLines(lines);
  const int heldBefore = area->document()->characterCount();

  QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
  QProcess reader;
  reader.start(QStringLiteral("xsel"), {"--output", "--primary"});
  // The window serves the selection from its event loop while xsel waits for it.
  QVERIFY(QTest::qWaitFor([&reader] { return reader.state() == QProcess::NotRunning; }, 20000));
  QCOMPARE(reader.exitCode(), 0);
  QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()),
           QString::fromStdString(lines.text()).replace("\r\n", "\n").replace(u'\u00A0', ' '));
  QCOMPARE(area->document()->characterCount(), heldBefore);
}

// Dragged into another window, a selection from the third line to the end moves there, and the
// area keeps the first two lines.
void SelectionUnderXTest::aSelectionDraggedOutOfTheAreaMoves() {
  Lines lines;
  for (int i = 0; i < 3000; ++i) lines.add("FIELD", std::to_string(i));
  QWidget page;
  page.setGeometry(0, 0, 400, 300);
  auto* area = new OutputArea("area", &page);
  page.show();
  QPlainTextEdit other;
  other.setGeometry(500, 0, 400, 300);
  other.show();
  QVERIFY(QTest::qWaitForWindowExposed(&page));
  QVERIFY(QTest::qWaitForWindowExposed(&other));
  area->appendLines(lines);
  area->setFocus();
  // The program leaves the caret at the end; Shift and a click select from the third line on.
  const QRect thirdLine = area->cursorRect(QTextCursor(area->document()->findBlockByNumber(2)));
  QTest::mouseClick(area->viewport(), Qt::LeftButton, Qt::ShiftModifier, thirdLine.center());
  QCOMPARE(area->textCursor().selectionStart(), area->document()->findBlockByNumber(2).position());
  // The drag runs an event loop of its own until the button is let go: once it has begun (or
  // after five seconds, so that a drag that never begins fails the checks instead of waiting),
  // the mouse moves into the other window and lets go there.
  QTimer dropper;
  int ticks = 0;
  QObject::connect(&dropper, &QTimer::timeout, [&dropper, &ticks, &other, area] {
    if (area->findChild<QDrag*>() == nullptr && ++ticks < 250)
      return;
    dropper.stop();
    QTest::mouseMove(other.windowHandle(), QPoint(50, 50));
    QTest::mouseMove(other.windowHandle(), QPoint(60, 60));
    QTest::mouseRelease(other.windowHandle(), Qt::LeftButton, {}, QPoint(60, 60));
  });
  dropper.start(20);
  const QPoint inTheSelection = thirdLine.center() + QPoint(0, thirdLine.height());
  QTest::mousePress(area->viewport(), Qt::LeftButton, {}, inTheSelection);
  QTest::mouseMove(area->viewport(), inTheSelection + QPoint(20, 20));
  QTest::mouseMove(area->viewport(), inTheSelection + QPoint(40, 40));
  QApplication::processEvents();
  const QString text = QString::fromStdString(lines.text());
  const qsizetype third = text.indexOf("FIELD2\r\n");
  QCOMPARE(other.toPlainText(), text.mid(third).replace("\r\n", "\n"));
  QCOMPARE(area->textWithCrLf(), text.left(third));
}

}  // namespace tw

QTEST_MAIN(tw::SelectionUnderXTest)
#include "SelectionUnderXTest.moc"
