// An output area's lines too long to lay out: the page shows each cut after 4,096 bytes, as a
// cell of the grid shows it, while its text, its copies and the edits that leave such a line
// alone keep every byte of it.
#include "ui/OutputArea.h"
#include "ui/ShownText.h"
#include "ui/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include <string>

namespace tw {

namespace {

// A megabyte of a name with characters of two and three bytes; the first character past the
// shown 4,096 bytes begins at byte 4,095 of the line.
std::string megabyteName() {
  std::string name;
  while (name.size() < 1'000'000) name += "name \xC3\xA9 ";
  name.replace(4095 - 5, 3, "\xE4\xB8\xAD");
  return name;
}

const std::string kName = megabyteName();
const std::string kLongLine = "     " + kName;

// Short lines around two long ones, each followed by CR LF.
Lines pageText() {
  Lines lines;
  lines.add("first");
  lines.add(kLongLine);
  lines.add("between");
  lines.add(kLongLine, "!");
  lines.add("last");
  return lines;
}

const QString kWhole = toQt(pageText().text());
const QString kShown = shownText(kLongLine);
const QString kShownBang = shownText(kLongLine + "!");

struct AreaWithLongLines {
  AreaWithLongLines() {
    page.resize(600, 400);
    area = new OutputArea("area", &page);
    page.show();
    ready = QTest::qWaitForWindowExposed(&page);
    area->appendLines(pageText());
    area->setFocus();
  }
  QTextBlock block(int number) const { return area->document()->findBlockByNumber(number); }
  void caretTo(int position, QTextCursor::MoveMode mode = QTextCursor::MoveAnchor) {
    QTextCursor cursor = area->textCursor();
    cursor.setPosition(position, mode);
    area->setTextCursor(cursor);
  }
  QString copied() {
    area->copy();
    return QApplication::clipboard()->text();
  }

  QWidget page;
  OutputArea* area;
  bool ready = false;
};

QString withLf(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

class CutLinesTest : public QObject {
  Q_OBJECT

 private slots:
  void showsLongLinesCutAndKeepsThemWhole();
  void aCopyTakesTheWholeLineWhereItTakesInTheCut_data();
  void aCopyTakesTheWholeLineWhereItTakesInTheCut();
  void editsKeepTheLinesTheyLeaveAlone_data();
  void editsKeepTheLinesTheyLeaveAlone();
  void aPastedLongLineGoesInCut_data();
  void aPastedLongLineGoesInCut();
};

void CutLinesTest::showsLongLinesCutAndKeepsThemWhole() {
  AreaWithLongLines page;
  QVERIFY(page.ready);
  QCOMPARE(page.block(1).text(), kShown);
  QCOMPARE(page.block(3).text(), kShownBang);
  QCOMPARE(page.block(4).text(), QStringLiteral("last"));
  QCOMPARE(page.area->textWithCrLf(), kWhole);

  // Once the whole text is in the document, as after any edit, it still gives every byte back.
  page.caretTo(0);
  QTest::keyClick(page.area, Qt::Key_Delete);
  QCOMPARE(page.area->textWithCrLf(), kWhole.mid(1));
}

void CutLinesTest::aCopyTakesTheWholeLineWhereItTakesInTheCut_data() {
  QTest::addColumn<int>("blockFrom");
  QTest::addColumn<int>("offsetFrom");
  QTest::addColumn<int>("blockTo");
  QTest::addColumn<int>("offsetTo");
  QTest::addColumn<QString>("copied");
  const QString line = toQt(kLongLine);
  const int cut = static_cast<int>(kShown.size()) - 1;
  QTest::newRow("the shown start alone") << 1 << 0 << 1 << cut << line.left(cut);
  QTest::newRow("through the ellipsis") << 1 << 4 << 1 << cut + 1 << line.mid(4);
  QTest::newRow("the ellipsis alone") << 1 << cut << 1 << cut + 1 << line.mid(cut);
  QTest::newRow("across lines") << 0 << 2 << 2 << 3
                                << QStringLiteral("rst\n") + line + QStringLiteral("\nbet");
}

void CutLinesTest::aCopyTakesTheWholeLineWhereItTakesInTheCut() {
  QFETCH(int, blockFrom);
  QFETCH(int, offsetFrom);
  QFETCH(int, blockTo);
  QFETCH(int, offsetTo);
  QFETCH(QString, copied);
  AreaWithLongLines page;
  QVERIFY(page.ready);
  page.caretTo(page.block(blockFrom).position() + offsetFrom);
  page.caretTo(page.block(blockTo).position() + offsetTo, QTextCursor::KeepAnchor);
  QCOMPARE(page.copied(), copied);
  page.area->selectAll();
  QCOMPARE(page.copied(), withLf(kWhole));
}

// Each edit is made with the keys; Undo takes it back.
void CutLinesTest::editsKeepTheLinesTheyLeaveAlone_data() {
  QTest::addColumn<int>("block");
  QTest::addColumn<int>("offset");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("text");
  const QString line = toQt(kLongLine);
  const QString bang = toQt(kLongLine + "!");
  QTest::newRow("typed into a short line")
      << 2 << 0 << int(Qt::Key_X)
      << "first\r\n" + line + "\r\nxbetween\r\n" + bang + "\r\nlast\r\n";
  QTest::newRow("a line break before a long line")
      << 1 << 0 << int(Qt::Key_Return)
      << "first\r\n\r\n" + line + "\r\nbetween\r\n" + bang + "\r\nlast\r\n";
  QTest::newRow("the line break after a long line removed")
      << 2 << 0 << int(Qt::Key_Backspace)
      << "first\r\n" + kShown + "between\r\n" + bang + "\r\nlast\r\n";
  QTest::newRow("typed into a long line")
      << 3 << 1 << int(Qt::Key_X)
      << "first\r\n" + line + "\r\nbetween\r\n " + "x" + kShownBang.mid(1) + "\r\nlast\r\n";
}

void CutLinesTest::editsKeepTheLinesTheyLeaveAlone() {
  QFETCH(int, block);
  QFETCH(int, offset);
  QFETCH(int, key);
  QFETCH(QString, text);
  AreaWithLongLines page;
  QVERIFY(page.ready);
  page.caretTo(page.block(block).position() + offset);
  QTest::keyClick(page.area, Qt::Key(key));
  QCOMPARE(page.area->textWithCrLf(), text);
  page.area->selectAll();
  QCOMPARE(page.copied(), withLf(text));
  QTest::keyClick(page.area, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(page.area->textWithCrLf(), kWhole);
}

// Pasted with Ctrl+V into a short line, or with lines around it: the line it makes shows cut, and
// the text, a copy of all and Undo keep every byte.
void CutLinesTest::aPastedLongLineGoesInCut_data() {
  QTest::addColumn<int>("block");
  QTest::addColumn<int>("offset");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("shownAtCaret");
  QTest::addColumn<QString>("text");
  const QString name = toQt(kName);
  const QString rest =
      "\r\n" + toQt(kLongLine) + "\r\nbetween\r\n" + toQt(kLongLine + "!") + "\r\nlast\r\n";
  QTest::newRow("into a short line")
      << 0 << 2 << name << shownText("fi" + kName + "rst") << "fi" + name + "rst" + rest;
  QTest::newRow("with lines around it")
      << 0 << 5 << "\r\n" + name + "\nnext" << QStringLiteral("next")
      << "first\r\n" + name + "\r\nnext" + rest;
}

void CutLinesTest::aPastedLongLineGoesInCut() {
  QFETCH(int, block);
  QFETCH(int, offset);
  QFETCH(QString, pasted);
  QFETCH(QString, shownAtCaret);
  QFETCH(QString, text);
  AreaWithLongLines page;
  QVERIFY(page.ready);
  page.caretTo(page.block(block).position() + offset);
  QApplication::clipboard()->setText(pasted);
  QTest::keyClick(page.area, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(page.area->textCursor().block().text(), shownAtCaret);
  QVERIFY(page.area->textWithCrLf() == text);
  page.area->selectAll();
  QVERIFY(page.copied() == withLf(text));
  QTest::keyClick(page.area, Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(page.area->textWithCrLf() == kWhole);
}

}  // namespace tw

QTEST_MAIN(tw::CutLinesTest)
#include "CutLinesTest.moc"
