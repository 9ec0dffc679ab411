// The five shortcuts belong to the whole window: they run their action from every control, and
// the control never sees the key.
#include "WindowTesting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace tw {

namespace {

// The control that receives the keys typed into a control of the window.
QWidget* keyTarget(const WindowUnderTest& window, const QByteArray& control) {
  if (control == "pager")
    return window.find<QTabWidget>("pager")->tabBar();
  if (control == "jadval")
    return window.find<QWidget>("inPlaceEditor");
  if (control == "cboType list")
    return window.find<QComboBox>("cboType")->view();
  return window.find<QWidget>(control.constData());
}

void focusControl(WindowUnderTest& window, const QByteArray& control, int page) {
  window.find<QTabWidget>("pager")->setCurrentIndex(page);
  if (control == "jadval")
    window.find<QWidget>("jadval")->setFocus();
  else if (control == "cboType list")
    window.find<QComboBox>("cboType")->showPopup();
  else
    keyTarget(window, control)->setFocus();
}

}  // namespace

class WindowShortcutsTest : public QObject {
  Q_OBJECT

 private slots:
  void addRunsFromEveryControl_data();
  void addRunsFromEveryControl();
  void addInAnOutputAreaLeavesItsTextAlone();
  void addWhileTypingANameSelectsIt();
  void deleteInATextBoxDeletesTheRememberedRow();
  void editLoadAndSaveRunFromTheKeyboard();
  void shortcutsWithShiftOrAltGoToTheControl();
  void aHeldShortcutRepeats();
};

void WindowShortcutsTest::addRunsFromEveryControl_data() {
  QTest::addColumn<int>("page");
  QTest::newRow("txtTableName") << 0;
  QTest::newRow("btnCreateModel") << 0;
  QTest::newRow("cbxList") << 0;
  QTest::newRow("pager") << 0;
  QTest::newRow("cboType") << 0;
  QTest::newRow("cboType list") << 0;  // the box's drop-down, a window of its own
  QTest::newRow("txtName") << 0;
  QTest::newRow("jadval") << 0;
  QTest::newRow("mmoCols") << 4;
  QTest::newRow("RichEdit1") << 6;
}

void WindowShortcutsTest::addRunsFromEveryControl() {
  QFETCH(int, page);
  const QByteArray control = QTest::currentDataTag();
  WindowUnderTest window;
  QVERIFY(window.ready);
  window.find<QLineEdit>("txtName")->setText(QStringLiteral("price"));
  focusControl(window, control, page);
  QWidget* target = keyTarget(window, control);
  QTRY_VERIFY(target->hasFocus());

  QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(entriesShown(window.find<QTableView>("jadval")),
           QStringList({"TEXT=price", "TEXT=price"}));
  QVERIFY(target->hasFocus());
}

void WindowShortcutsTest::addInAnOutputAreaLeavesItsTextAlone() {
  WindowUnderTest window;
  QVERIFY(window.ready);
  window.find<QLineEdit>("txtTableName")->setText(QStringLiteral("person"));
  QTest::mouseClick(window.find<QWidget>("btnDefineHelper"), Qt::LeftButton);
  auto* area = window.find<QPlainTextEdit>("mmoDefine");
  const QString text = area->toPlainText();
  area->setFocus();
  QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(area->toPlainText(), text);
  QVERIFY(!area->textCursor().hasSelection());
  QCOMPARE(entriesShown(window.find<QTableView>("jadval")), QStringList({"TEXT="}));
  QVERIFY(area->hasFocus());
}

void WindowShortcutsTest::addWhileTypingANameSelectsIt() {
  WindowUnderTest window;
  QVERIFY(window.ready);
  auto* name = window.find<QLineEdit>("txtName");
  name->setFocus();
  QTest::keyClicks(name, "id");
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(name->selectedText(), QStringLiteral("id"));
  QTest::keyClicks(name, "name");
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(entriesShown(window.find<QTableView>("jadval")), QStringList({"TEXT=id", "TEXT=name"}));
  QCOMPARE(name->selectedText(), QStringLiteral("name"));
}

void WindowShortcutsTest::deleteInATextBoxDeletesTheRememberedRow() {
  WindowUnderTest window;
  QVERIFY(window.ready);
  auto* name = window.find<QLineEdit>("txtName");
  for (const char* field : {"a", "b", "c"}) {
    name->setText(QString::fromLatin1(field));
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  }
  clickCell(window.find<QTableView>("jadval"), 2, 1);
  QCOMPARE(window.find<QLabel>("lblRow")->text(), QStringLiteral("2"));

  auto* table = window.find<QLineEdit>("txtTableName");
  table->setFocus();
  QTest::keyClicks(table, "person");
  table->setCursorPosition(2);
  QTest::keyClick(table, Qt::Key_Delete, Qt::ControlModifier);
  QCOMPARE(table->text(), QStringLiteral("person"));
  QCOMPARE(table->cursorPosition(), 2);
  QCOMPARE(entriesShown(window.find<QTableView>("jadval")), QStringList({"TEXT=a", "TEXT=c"}));
}

void WindowShortcutsTest::editLoadAndSaveRunFromTheKeyboard() {
  WindowUnderTest window;
  QVERIFY(window.ready);
  auto* grid = window.find<QTableView>("jadval");
  auto* name = window.find<QLineEdit>("txtName");
  name->setText(QStringLiteral("a"));
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  clickCell(grid, 1, 1);
  name->setFocus();
  name->setText(QStringLiteral("b"));
  QTest::keyClick(name, Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(entriesShown(grid), QStringList({"TEXT=b"}));

  auto* table = window.find<QLineEdit>("txtTableName");
  table->setFocus();
  QTest::keyClicks(table, "person");
  QTest::keyClick(table, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(window.boxes.size(), 2);
  QVERIFY(QFile::exists(window.dataFolder() + "/PERSON.txt"));

  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(entriesShown(grid), QStringList({"TEXT=b", "TEXT=b"}));
  QTest::keyClick(table, Qt::Key_L, Qt::ControlModifier);
  QCOMPARE(entriesShown(grid), QStringList({"TEXT=b"}));
  QCOMPARE(table->text(), QStringLiteral("person"));
}

void WindowShortcutsTest::shortcutsWithShiftOrAltGoToTheControl() {
  WindowUnderTest window;
  QVERIFY(window.ready);
  auto* table = window.find<QLineEdit>("txtTableName");
  table->setFocus();
  QTest::keyClicks(table, "person");
  QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
  QCOMPARE(entriesShown(window.find<QTableView>("jadval")), QStringList({"="}));
}

// Each press the keyboard's repeat sends runs the action again.
void WindowShortcutsTest::aHeldShortcutRepeats() {
  WindowUnderTest window;
  QVERIFY(window.ready);
  auto* name = window.find<QLineEdit>("txtName");
  name->setFocus();
  name->setText(QStringLiteral("x"));
  for (bool repeated : {false, true, true}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"),
                    repeated);
    QApplication::sendEvent(name, &press);
  }
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
  QApplication::sendEvent(name, &release);
  QCOMPARE(entriesShown(window.find<QTableView>("jadval")),
           QStringList({"TEXT=x", "TEXT=x", "TEXT=x"}));
  QCOMPARE(name->text(), QStringLiteral("x"));
}

}  // namespace tw

QTEST_MAIN(tw::WindowShortcutsTest)
#include "WindowShortcutsTest.moc"
