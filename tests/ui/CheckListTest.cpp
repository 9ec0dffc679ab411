// The "Check All" item: each click event of the list, and only that, checks every operation
// while "Check All" is checked.
#include "WindowTesting.h"

#include <QListWidget>
#include <QtTest>

namespace tw {

namespace {

// The values are the list's row numbers and also the positions in the mark strings: "x-x-x-" means
// that Check All, Find and Insert are checked.
enum Item { kCheckAll, kDelete, kFind, kFindAll, kInsert, kUpdate };

// Gives one mark per row, top to bottom, so that a single comparison covers the whole list and a
// failure prints both states.
QString checks(const QListWidget* list) {
  QString marks;
  for (int i = 0; i < list->count(); ++i)
    marks += list->item(i)->checkState() == Qt::Checked ? 'x' : '-';
  return marks;
}

// Sets the boxes through the items, without mouse or key, so no click event arises and a mixed
// state can stand beside a checked Check All. `marks` needs at least one character per row.
void setChecks(QListWidget* list, const QString& marks) {
  for (int i = 0; i < list->count(); ++i)
    list->item(i)->setCheckState(marks[i] == 'x' ? Qt::Checked : Qt::Unchecked);
}

// The centre of a row lies well away from the box at its left end, so a click there selects the
// row without toggling it. The point is in viewport coordinates, hence the clicks go to the
// viewport.
QPoint caption(const QListWidget* list, int item) {
  return list->visualItemRect(list->item(item)).center();
}

// Seven pixels in from the row's left edge lands inside the check box.
QPoint checkBox(const QListWidget* list, int item) {
  const QRect rect = list->visualItemRect(list->item(item));
  return {rect.left() + 7, rect.center().y()};
}

}  // namespace

class CheckListTest : public QObject {
  Q_OBJECT

 private slots:
  void clickEventsFollowCheckAll_data();
  void clickEventsFollowCheckAll();
  void spaceTogglesWithoutAClickEvent();
  void onlyTheBoxTogglesItsItem();
};

void CheckListTest::clickEventsFollowCheckAll_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("after");
  QTest::newRow("caption of another item") << "x-x-x-"
                                           << "click Insert"
                                           << "xxxxxx";
  QTest::newRow("arrow key") << "x--x--"
                             << "down"
                             << "xxxxxx";
  QTest::newRow("typing a caption") << "x-----"
                                    << "type u"
                                    << "xxxxxx";
  QTest::newRow("checking Check All") << "------"
                                      << "check Check All, then down"
                                      << "xxxxxx";
  // Unchecking Check All clears only its own mark; the other five stay checked.
  QTest::newRow("unchecking Check All") << "xxxxxx"
                                        << "uncheck Check All"
                                        << "-xxxxx";
  // The right button raises no click event, so the mixed state survives although Check All is
  // checked.
  QTest::newRow("right button on another item") << "x-x-x-"
                                                << "right click Insert"
                                                << "x-x-x-";
  QTest::newRow("Check All unchecked") << "--x---"
                                       << "click Update"
                                       << "--x---";
  // With Check All unchecked, the click changes just position 2, Find.
  QTest::newRow("unchecking another item") << "-xxxxx"
                                           << "uncheck Find"
                                           << "-x-xxx";
}

void CheckListTest::clickEventsFollowCheckAll() {
  QFETCH(QString, before);
  QFETCH(QString, input);
  QFETCH(QString, after);
  WindowUnderTest window;
  QVERIFY(window.ready);
  auto* list = window.find<QListWidget>("cbxList");
  QWidget* items = list->viewport();
  list->setFocus();
  // Makes Delete the current row, the starting point for the arrow and typing cases. It must come
  // before setChecks: with Check All already checked, this click would fill the list before the
  // input under test.
  QTest::mouseClick(items, Qt::LeftButton, {}, caption(list, kDelete));
  setChecks(list, before);

  if (input == "click Insert") {
    QTest::mouseClick(items, Qt::LeftButton, {}, caption(list, kInsert));
  } else if (input == "right click Insert") {
    QTest::mouseClick(items, Qt::RightButton, {}, caption(list, kInsert));
    QCOMPARE(list->currentRow(), int(kDelete));
  } else if (input == "click Update") {
    QTest::mouseClick(items, Qt::LeftButton, {}, caption(list, kUpdate));
  } else if (input == "down") {
    QTest::keyClick(list, Qt::Key_Down);
  } else if (input == "type u") {
    QTest::keyClicks(list, "u");
    // Typing moves the current row from Delete to Update, and that move counts as a click event.
    QCOMPARE(list->currentRow(), int(kUpdate));
  } else if (input == "check Check All, then down") {
    QTest::mouseClick(items, Qt::LeftButton, {}, checkBox(list, kCheckAll));
    QTest::keyClick(list, Qt::Key_Down);
  } else if (input == "uncheck Check All") {
    QTest::mouseClick(items, Qt::LeftButton, {}, checkBox(list, kCheckAll));
  } else if (input == "uncheck Find") {
    QTest::mouseClick(items, Qt::LeftButton, {}, checkBox(list, kFind));
  }
  QCOMPARE(checks(list), after);
}

void CheckListTest::spaceTogglesWithoutAClickEvent() {
  WindowUnderTest window;
  QVERIFY(window.ready);
  auto* list = window.find<QListWidget>("cbxList");
  list->setFocus();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, caption(list, kDelete));
  setChecks(list, "xxxxxx");
  // Moves from Delete to Find. The click event this raises changes nothing, as all boxes are
  // already checked.
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(list->currentRow(), int(kFind));
  QTest::keyClick(list, Qt::Key_Space);
  // Space cleared Find and it stayed clear; a click event would have checked it again at once,
  // since Check All is checked. The next Down does raise one, and the list is full again.
  QCOMPARE(checks(list), QStringLiteral("xx-xxx"));
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(checks(list), QStringLiteral("xxxxxx"));
}

void CheckListTest::onlyTheBoxTogglesItsItem() {
  WindowUnderTest window;
  QVERIFY(window.ready);
  auto* list = window.find<QListWidget>("cbxList");
  // Check All is unchecked here, so no click event can alter other rows and each change comes from
  // the clicked box alone.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, caption(list, kFindAll));
  QCOMPARE(list->currentRow(), int(kFindAll));
  QCOMPARE(checks(list), QStringLiteral("------"));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, checkBox(list, kFindAll));
  QCOMPARE(checks(list), QStringLiteral("---x--"));
  // The row is already current, and a second click on its box still toggles it back.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, checkBox(list, kFindAll));
  QCOMPARE(checks(list), QStringLiteral("------"));
}

}  // namespace tw

QTEST_MAIN(tw::CheckListTest)
#include "CheckListTest.moc"
