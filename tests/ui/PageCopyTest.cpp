// Page switches: the commands show their page without copying; the user's switches by tab,
// arrow keys and Ctrl+Tab select the page's whole text and copy it with CR LF line ends.
#include "WindowTesting.h"

#include "emit/Emitters.h"
#include "model/FieldList.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace tw {

namespace {

// Put on the clipboard before a switch, so a test that still finds it afterwards knows nothing was
// copied; the text only has to differ from everything a page can hold.
constexpr char kUntouched[] = "the clipboard as it was";

// Takes 1 to 5 only, since the array starts at page 1: page 3 reads areas[2], "mmoModel". Pages 0
// and 6 have no entry, and passing them would read outside the array.
QPlainTextEdit* areaOfPage(const WindowUnderTest& window, int page) {
  const char* const areas[] = {"mmoDefine", "mmoCreate", "mmoModel", "mmoCols", "memSql"};
  return window.find<QPlainTextEdit>(areas[page - 1]);
}

// Goes through the tab bar's own mouse handling, as a user's click does, where setCurrentIndex()
// would switch by program. The page is the tab's index, from 0.
void clickTab(QTabWidget* pager, int page) {
  QTabBar* tabs = pager->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

// characterCount() includes the separator that ends the last paragraph: "ab" counts 3, and the
// last place a selection can reach is 2. An empty area also passes (0 to 0), so the check says
// something only about an area known to hold text.
bool wholeTextSelected(const QPlainTextEdit* area) {
  const QTextCursor cursor = area->textCursor();
  return cursor.selectionStart() == 0 &&
         cursor.selectionEnd() == area->document()->characterCount() - 1;
}

// A window with the table person and its field id, and a clipboard holding something else.
struct PersonWindow : WindowUnderTest {
  // Ctrl+A in the name box adds the name as a field; it does not select the box's text. The
  // clipboard is filled last, so nothing done while setting up can replace the marker.
  PersonWindow() {
    find<QLineEdit>("txtTableName")->setText(QStringLiteral("person"));
    find<QLineEdit>("txtName")->setText(QStringLiteral("id"));
    QTest::keyClick(find<QLineEdit>("txtName"), Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QString::fromLatin1(kUntouched));
  }
};

}  // namespace

// Each test opens its own window, but the clipboard belongs to the whole application, so a test
// depends on PersonWindow resetting it. Qt Test runs a slot ending in _data first and then calls
// the slot of the same name once for each row.
class PageCopyTest : public QObject {
  Q_OBJECT

 private slots:
  void commandShowsItsPageWithoutCopying_data();
  void commandShowsItsPageWithoutCopying();
  void commandWithoutTableNameDoesNothing();
  void tabClickCopiesTheLinesWithCrLf();
  void pageLongerThanTheScreenIsCopiedWhole();
  void scriptWritesTheCheckedMethodsInItsOwnOrder();
  void ctrlTabWrapsRoundThePages_data();
  void ctrlTabWrapsRoundThePages();
  void arrowKeysOnTheTabsSwitchAndCopy();
  void editedTextIsWhatTheNextSwitchCopies();
  void focusGoesStraightToTheShownPage();
  void emptyPageLeavesTheClipboard();
  void wheelOverTheTabsSwitchesNothing();
};

// A row's name is also the object name of the button to click: the test looks the button up by the
// current data tag, so renaming a row breaks it.
void PageCopyTest::commandShowsItsPageWithoutCopying_data() {
  QTest::addColumn<int>("page");
  QTest::newRow("btnDefineHelper") << 1;
  QTest::newRow("btnCreateHelper") << 2;
  QTest::newRow("btnCreateModel") << 3;
  QTest::newRow("btnCols") << 4;
  QTest::newRow("Button3") << 5;
}

void PageCopyTest::commandShowsItsPageWithoutCopying() {
  QFETCH(int, page);
  PersonWindow window;
  QVERIFY(window.ready);
  // With no method checked the script page would come out empty, and the check for a closing line
  // end would fail in the Button3 row.
  window.find<QListWidget>("cbxList")->item(4)->setCheckState(Qt::Checked);  // "Insert"
  QPlainTextEdit* area = areaOfPage(window, page);
  area->setPlainText(QStringLiteral("text from before"));
  auto* pager = window.find<QTabWidget>("pager");

  // The second run shows that a command replaces what its page holds, its own earlier output
  // included.
  for (int run = 0; run < 2; ++run)
    QTest::mouseClick(window.find<QWidget>(QTest::currentDataTag()), Qt::LeftButton);
  QCOMPARE(pager->currentIndex(), page);
  const QString text = area->toPlainText();
  QVERIFY(text.endsWith("\n"));
  QVERIFY(!text.contains("text from before"));
  // Counts the first line together with its line end: had the second run appended, the count would
  // be 2.
  QCOMPARE(text.count(text.section('\n', 0, 0) + '\n'), 1);  // written once, not twice
  QVERIFY(!area->hasFocus());
  QVERIFY(!area->textCursor().hasSelection());
  QCOMPARE(QApplication::clipboard()->text(), QString::fromLatin1(kUntouched));

  // The command has already brought the page to the front, and a click on the current tab is no
  // switch, so the test leaves the page and comes back.
  clickTab(pager, 0);
  clickTab(pager, page);
  QVERIFY(area->hasFocus());
  QVERIFY(wholeTextSelected(area));
  QCOMPARE(QApplication::clipboard()->text(), QString(text).replace("\n", "\r\n"));
}

// Covers an empty name and one of blanks only. Button3 is left out because it works without a
// table name, as the script test below relies on.
void PageCopyTest::commandWithoutTableNameDoesNothing() {
  for (const char* name : {"", "  \t "}) {
    PersonWindow window;
    QVERIFY(window.ready);
    window.find<QLineEdit>("txtTableName")->setText(QString::fromLatin1(name));
    for (int page = 1; page <= 4; ++page)
      areaOfPage(window, page)->setPlainText(QStringLiteral("kept"));
    for (const char* command : {"btnDefineHelper", "btnCreateHelper", "btnCreateModel", "btnCols"})
      QTest::mouseClick(window.find<QWidget>(command), Qt::LeftButton);
    QCOMPARE(window.find<QTabWidget>("pager")->currentIndex(), 0);
    for (int page = 1; page <= 4; ++page)
      QCOMPARE(areaOfPage(window, page)->toPlainText(), QStringLiteral("kept"));
  }
}

void PageCopyTest::tabClickCopiesTheLinesWithCrLf() {
  PersonWindow window;
  QVERIFY(window.ready);
  QTest::mouseClick(window.find<QWidget>("btnDefineHelper"), Qt::LeftButton);
  auto* pager = window.find<QTabWidget>("pager");
  // Page 1 is already in front after the command; page 6 has no output area and serves only as the
  // place to come back from.
  clickTab(pager, 6);
  clickTab(pager, 1);
  QCOMPARE(QApplication::clipboard()->text(),
           QStringLiteral("public static final String  TABLE_PERSON = \"person\";\r\n"
                          "public static final String PERSON_ID = \"id\";\r\n"));

  // Every character goes to the clipboard as the area holds it, a no-break space included.
  window.find<QLineEdit>("txtTableName")->setText(QStringLiteral("my\u00A0table"));
  // toPlainText() turns no-break spaces into plain ones, so a copy taken from it would fail the
  // comparison below.
  QTest::mouseClick(window.find<QWidget>("btnCols"), Qt::LeftButton);
  clickTab(pager, 0);
  clickTab(pager, 4);
  QCOMPARE(QApplication::clipboard()->text(),
           QStringLiteral("private static final String[] my\u00A0table_cols = {\r\n"
                          "OpenHelper. MY\u00A0TABLE_ID};\r\n"));
}

// The area shows the first lines of such a page; the copy holds every line as the emitter wrote
// it, and so does the page once the user types into it.
void PageCopyTest::pageLongerThanTheScreenIsCopiedWhole() {
  PersonWindow window;
  QVERIFY(window.ready);
  auto* name = window.find<QLineEdit>("txtName");
  for (int field = 1; field <= 60; ++field) {
    name->setText(QStringLiteral("field%1").arg(field));
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  }
  // The expected text comes straight from the emitter, given the same fields in the same order:
  // "id" from PersonWindow first, then field1 to field60.
  FieldList fields;
  std::vector<std::string> entries = {"TEXT=id"};
  for (int field = 1; field <= 60; ++field) entries.push_back("TEXT=field" + std::to_string(field));
  fields.ReplaceEntries(entries);
  const QString model = QString::fromStdString(modelClassLines("person", fields).text());
  // Guards the test itself: a shorter model might fit in the lines the area shows first and would
  // prove nothing.
  QVERIFY(model.count(u'\n') > 500);

  QTest::mouseClick(window.find<QWidget>("btnCreateModel"), Qt::LeftButton);
  auto* pager = window.find<QTabWidget>("pager");
  clickTab(pager, 0);
  clickTab(pager, 3);
  QCOMPARE(QApplication::clipboard()->text(), model);

  auto* area = window.find<QPlainTextEdit>("mmoModel");
  // The switch has left the whole text selected, so typing without first moving to the end would
  // replace it all with the brace.
  QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(area, "}");
  clickTab(pager, 0);
  clickTab(pager, 3);
  QCOMPARE(QApplication::clipboard()->text(), model + "}");
}

void PageCopyTest::scriptWritesTheCheckedMethodsInItsOwnOrder() {
  PersonWindow window;
  QVERIFY(window.ready);
  auto* script = window.find<QPlainTextEdit>("memSql");
  auto* operations = window.find<QListWidget>("cbxList");
  auto* pager = window.find<QTabWidget>("pager");

  // With no method checked the command still shows its page and empties it, even of text the user
  // put there.
  script->setPlainText(QStringLiteral("the user's own text"));
  QTest::mouseClick(window.find<QWidget>("Button3"), Qt::LeftButton);
  QCOMPARE(pager->currentIndex(), 5);
  QCOMPARE(script->toPlainText(), QString());

  operations->item(2)->setCheckState(Qt::Checked);  // "Find"
  operations->item(5)->setCheckState(Qt::Checked);  // "Update"
  // The script needs no table name; an empty one leaves the two spaces before "find" that the
  // search below expects.
  window.find<QLineEdit>("txtTableName")->clear();
  pager->setCurrentIndex(0);
  QTest::mouseClick(window.find<QWidget>("Button3"), Qt::LeftButton);
  QCOMPARE(pager->currentIndex(), 5);
  const QString text = script->toPlainText();
  // "Update" is item 5 of the list and "Find" item 2, yet update must stand at 0 with find after
  // it: the order is the script's, not the list's.
  const qsizetype update = text.indexOf("public int update(");
  const qsizetype find = text.indexOf("public  find(String where){");
  QCOMPARE(update, 0);
  QVERIFY(find > update);
  // Searching from 1 passes over the match at 0, so -1 means the method was written once.
  QCOMPARE(text.indexOf("public int update", 1), -1);
  QCOMPARE(text.indexOf("insert"), -1);
}

// The seven pages form a ring: forwards from 6 comes 0, backwards from 0 comes 6. Those two have
// no output area, so the rows ending there expect the clipboard unchanged.
void PageCopyTest::ctrlTabWrapsRoundThePages_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("from");
  QTest::addColumn<bool>("backwards");
  QTest::addColumn<int>("to");
  QTest::addColumn<bool>("copies");
  QTest::newRow("grid, 0 to 1") << "inPlaceEditor" << 0 << false << 1 << true;
  QTest::newRow("type box, 0 to 6") << "cboType" << 0 << true << 6 << false;
  QTest::newRow("tabs, 0 to 1") << "pager" << 0 << false << 1 << true;
  QTest::newRow("area, 1 to 2") << "mmoDefine" << 1 << false << 2 << true;
  QTest::newRow("area, 5 to 6") << "memSql" << 5 << false << 6 << false;
  QTest::newRow("about, 6 to 0") << "RichEdit1" << 6 << false << 0 << false;
  QTest::newRow("about, 6 to 5") << "RichEdit1" << 6 << true << 5 << true;
}

void PageCopyTest::ctrlTabWrapsRoundThePages() {
  QFETCH(QString, control);
  QFETCH(int, from);
  QFETCH(bool, backwards);
  QFETCH(int, to);
  QFETCH(bool, copies);
  PersonWindow window;
  QVERIFY(window.ready);
  // Each area holds its own page number, so the clipboard tells which page was copied: a switch to
  // 2 must give "2" and a line end.
  for (int page = 1; page <= 5; ++page)
    areaOfPage(window, page)->setPlainText(QString::number(page) + "\r\n");
  auto* pager = window.find<QTabWidget>("pager");
  pager->setCurrentIndex(from);
  // Set after the switch to the starting page, so whatever that switch does to the clipboard
  // cannot pass for the result of the key.
  QApplication::clipboard()->setText(QString::fromLatin1(kUntouched));
  QWidget* target =
      control == "pager" ? pager->tabBar() : window.find<QWidget>(qPrintable(control));
  // The grid's editor gets the focus by way of the grid, so the test focuses "jadval" and then
  // waits until the editor has it.
  if (control == "inPlaceEditor")
    window.find<QWidget>("jadval")->setFocus();
  else
    target->setFocus();
  QTRY_VERIFY(target->hasFocus());

  // Qt reports Shift+Tab as a key of its own, Backtab, with Shift still among the modifiers.
  if (backwards)
    QTest::keyClick(target, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  else
    QTest::keyClick(target, Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(pager->currentIndex(), to);
  const QString expected = copies ? QString::number(to) + "\r\n" : QString::fromLatin1(kUntouched);
  QCOMPARE(QApplication::clipboard()->text(), expected);
  if (copies)
    QVERIFY(areaOfPage(window, to)->hasFocus());
}

void PageCopyTest::arrowKeysOnTheTabsSwitchAndCopy() {
  PersonWindow window;
  QVERIFY(window.ready);
  QTest::mouseClick(window.find<QWidget>("btnCols"), Qt::LeftButton);
  auto* pager = window.find<QTabWidget>("pager");
  // The command has left page 4 in front; starting from 3 makes the Right key lead to the page
  // that holds text.
  pager->setCurrentIndex(3);
  QTabBar* tabs = pager->tabBar();
  tabs->setFocus();
  QTest::keyClick(tabs, Qt::Key_Right);
  QCOMPARE(pager->currentIndex(), 4);
  QCOMPARE(QApplication::clipboard()->text(),
           areaOfPage(window, 4)->toPlainText().replace("\n", "\r\n"));
}

void PageCopyTest::editedTextIsWhatTheNextSwitchCopies() {
  PersonWindow window;
  QVERIFY(window.ready);
  QTest::mouseClick(window.find<QWidget>("btnDefineHelper"), Qt::LeftButton);
  auto* area = window.find<QPlainTextEdit>("mmoDefine");
  area->setFocus();
  area->moveCursor(QTextCursor::End);
  QTest::keyClicks(area, "// mine");
  QTest::keyClick(area, Qt::Key_Return);
  QTest::keyClicks(area, "next");
  // Qt stores this as a line separator inside the paragraph, not as a new paragraph; the copy must
  // still give CR LF for it.
  QTest::keyClick(area, Qt::Key_Return, Qt::ShiftModifier);  // a line break of its own kind
  QTest::keyClicks(area, "end");
  auto* pager = window.find<QTabWidget>("pager");
  clickTab(pager, 0);
  clickTab(pager, 1);
  QCOMPARE(QApplication::clipboard()->text(),
           QStringLiteral("public static final String  TABLE_PERSON = \"person\";\r\n"
                          "public static final String PERSON_ID = \"id\";\r\n"
                          "// mine\r\n"
                          "next\r\n"
                          "end"));

  // Running the command again writes the page afresh and drops the user's edits.
  QTest::mouseClick(window.find<QWidget>("btnDefineHelper"), Qt::LeftButton);
  QVERIFY(!area->toPlainText().contains("mine"));
}

// No other control of the window has the focus on the way, not even for a moment: the next one
// in the tab chain would select its text, and assistive tools would announce it.
void PageCopyTest::focusGoesStraightToTheShownPage() {
  PersonWindow window;
  QVERIFY(window.ready);
  QTest::mouseClick(window.find<QWidget>("Button3"), Qt::LeftButton);
  auto* name = window.find<QLineEdit>("txtName");
  auto* pager = window.find<QTabWidget>("pager");
  pager->setCurrentIndex(0);
  name->setFocus();
  QTRY_VERIFY(name->hasFocus());
  QStringList moves;
  // Ends the connection when it goes out of scope. Declared after the list, it is destroyed first,
  // so the lambda cannot write to a list that is gone.
  const QObject recording;
  connect(qApp, &QApplication::focusChanged, &recording, [&moves](QWidget* old, QWidget* now) {
    moves << (old ? old->objectName() : QString()) + " > " + (now ? now->objectName() : QString());
  });

  clickTab(pager, 3);
  clickTab(pager, 5);
  clickTab(pager, 0);
  // Three switches, three moves: a stop at another control, the tab bar included, would add an
  // entry. Going back to page 0 returns the focus to the box that had it before.
  QCOMPARE(moves, QStringList({"txtName > mmoModel", "mmoModel > memSql", "memSql > txtName"}));
}

// No command has filled page 2, so there is nothing to copy; the focus moves to its area all the
// same.
void PageCopyTest::emptyPageLeavesTheClipboard() {
  PersonWindow window;
  QVERIFY(window.ready);
  clickTab(window.find<QTabWidget>("pager"), 2);
  QVERIFY(window.find<QWidget>("mmoCreate")->hasFocus());
  QCOMPARE(QApplication::clipboard()->text(), QString::fromLatin1(kUntouched));
}

void PageCopyTest::wheelOverTheTabsSwitchesNothing() {
  PersonWindow window;
  QVERIFY(window.ready);
  QTabBar* tabs = window.find<QTabWidget>("pager")->tabBar();
  const QPointF at = tabs->tabRect(0).center();
  // One notch downwards, which on many platforms takes a plain QTabBar to the next tab. The
  // direction matters: from page 0 an upward turn would stay at 0 even if the tabs obeyed the
  // wheel.
  QWheelEvent wheel(at, tabs->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(tabs, &wheel);
  QCOMPARE(window.find<QTabWidget>("pager")->currentIndex(), 0);
}

}  // namespace tw

QTEST_MAIN(tw::PageCopyTest)
#include "PageCopyTest.moc"
