/*
 * Drives the grid with mouse, key and wheel events and checks that the field list, the grid's
 * model, the current index and the in-place editor agree afterwards. Each test gets a new list and
 * a new window holding the grid and a plain line edit, which serves as a place for the focus
 * outside the grid. Most tests load their entries through one helper, which also sets the click
 * counter to zero, then send events and compare. The list counts rows from 1 and the model from 0,
 * so the checks subtract 1 when they build an index. Clicks reported by the list are counted, and
 * error boxes are caught as text instead of being shown.
 */
#include "ui/FieldGrid.h"

#include "model/FieldList.h"
#include "ui/Dialogs.h"
#include "ui/Text.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace tw {

namespace {

// The list takes standard strings while the tests write and compare Qt ones; this and its inverse
// below keep the order and number of entries.
std::vector<std::string> toLines(const QStringList& entries) {
  std::vector<std::string> lines;
  for (const QString& entry : entries) lines.push_back(fromQt(entry));
  return lines;
}

QStringList toEntries(const std::vector<std::string>& lines) {
  QStringList entries;
  for (const std::string& line : lines) entries << toQt(line);
  return entries;
}

}  // namespace

// Where and how a press is delivered. ShownEditor goes to the editor widget and TitleRow to the
// header; the others go to the grid's viewport.
enum class Press { Cell, TitleRow, RightButton, BelowRows, ShownEditor, DoubleClickSecondPress };

}  // namespace tw

// The macro has to stand in the global namespace and before the first use of the type as a test
// data column, which is why the namespace is closed and opened again around it.
Q_DECLARE_METATYPE(tw::Press)

namespace tw {

class FieldGridTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before every test function and before every row of a data table, so no row
  // sees what another left.
  void init() {
    // Made before the window, because the grid is handed a reference to it.
    fields_ = std::make_unique<FieldList>();
    fields_->SetOnClick([this] { ++clicks_; });
    clicks_ = 0;
    boxes_.clear();
    answerBoxesWith([this](BoxKind kind, const QString& text) {
      // A failed comparison returns from this lambda only: the test is marked as failed, but the
      // text of the unexpected box is not recorded.
      QCOMPARE(kind, BoxKind::Error);
      boxes_ << text;
    });
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    // Created before the grid, which puts it ahead of the grid in the tab order;
    // editorFollowsTheFocus relies on that.
    elsewhere_ = new QLineEdit(window_.get());
    grid_ = new FieldGrid(*fields_, window_.get());
    layout->addWidget(elsewhere_);
    layout->addWidget(grid_);
    window_->resize(511, 300);
    window_->show();
    // Focus changes take effect only in an active window, and the editor is shown and hidden by
    // the focus.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Starts with the focus outside the grid, so the editor is hidden until a test moves the focus
    // in.
    elsewhere_->setFocus();
    editor_ = grid_->findChild<QLineEdit*>("inPlaceEditor");
    QVERIFY(editor_);
  }

  // The window goes first, since its grid refers to the list, which the next init replaces.
  void cleanup() {
    window_.reset();
    answerBoxesWith(nullptr);
  }

  void layoutAndModel() {
    QCOMPARE(grid_->objectName(), QString("jadval"));
    QVERIFY(grid_->verticalHeader()->isHidden());
    QCOMPARE(grid_->columnWidth(0), 244);
    // The two columns fill the viewport exactly, with neither a gap nor an overhang.
    QCOMPARE(grid_->columnWidth(0) + grid_->columnWidth(1), grid_->viewport()->width());
    // The title row is measured in its own font, not in bold, and stands as tall as Qt's header.
    QHeaderView stockHeader(Qt::Horizontal);
    stockHeader.setFont(grid_->horizontalHeader()->font());
    stockHeader.setModel(grid_->model());
    QCOMPARE(grid_->horizontalHeader()->height(), stockHeader.sizeHint().height());

    // Checks the model now and again on each change it signals, so the refreshes further down are
    // tested for correct signals too.
    QAbstractItemModelTester tester(grid_->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModel& model = *grid_->model();
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Key"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Value"));
    // An empty list still shows one blank row.
    QCOMPARE(model.rowCount(), 1);

    // An entry is split at its first equals sign: "TEXT=a=b" gives TEXT and "a=b". Without a sign
    // the whole entry is the value and the key is empty.
    fields_->ReplaceEntries(toLines({"TEXT=a=b", "abc"}));
    grid_->refresh();
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(0, 0).data().toString(), QString("TEXT"));
    QCOMPARE(model.index(0, 1).data().toString(), QString("a=b"));
    QCOMPARE(model.index(1, 0).data().toString(), QString());
    QCOMPARE(model.index(1, 1).data().toString(), QString("abc"));

    fields_->ReplaceEntries({});
    grid_->refresh();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 1).data().toString(), QString());
    QCOMPARE(grid_->currentIndex(), model.index(0, 1));
    QCOMPARE(grid_->columnWidth(0), 244);  // a change of the rows keeps the user's widths
  }

  // Rows count from 1. A row of 0 marks a press that is not aimed at a cell.
  void press_data() {
    QTest::addColumn<int>("startRow");
    QTest::addColumn<bool>("gridFocused");
    QTest::addColumn<Press>("press");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("expectedRow");
    QTest::addColumn<int>("expectedClicks");

    QTest::newRow("name cell of another row") << 1 << true << Press::Cell << 1 << 3 << 3 << 1;
    QTest::newRow("from outside the grid") << 1 << false << Press::Cell << 1 << 2 << 2 << 1;
    // A refused press leaves the current row alone but still counts as one click.
    QTest::newRow("type cell of another row: refused")
        << 1 << true << Press::Cell << 0 << 2 << 1 << 1;
    QTest::newRow("type cell of the current row: refused")
        << 2 << true << Press::Cell << 0 << 2 << 2 << 1;
    // A press on the cell that is already current counts as well, and it brings up the editor.
    QTest::newRow("current cell, editor hidden") << 2 << false << Press::Cell << 1 << 2 << 2 << 1;
    // The editor covers the current cell, so this press does not reach the grid and no click is
    // counted.
    QTest::newRow("shown editor") << 2 << true << Press::ShownEditor << 1 << 2 << 2 << 0;
    QTest::newRow("title row") << 2 << true << Press::TitleRow << 1 << 0 << 2 << 0;
    QTest::newRow("right button") << 1 << true << Press::RightButton << 1 << 3 << 1 << 0;
    QTest::newRow("below the rows") << 1 << true << Press::BelowRows << 1 << 0 << 1 << 0;
    // The first press of the pair is refused, so the second also lands on the grid.
    QTest::newRow("second press of a double click")
        << 1 << true << Press::DoubleClickSecondPress << 0 << 2 << 1 << 1;
  }

  void press() {
    QFETCH(int, startRow);
    QFETCH(bool, gridFocused);
    QFETCH(Press, press);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, expectedRow);
    QFETCH(int, expectedClicks);
    showEntries({"A=a", "B=b", "C=c"}, startRow);
    if (gridFocused)
      grid_->setFocus();
    // Confirms the starting state: the editor shows exactly when the grid has the focus.
    QCOMPARE(editor_->isVisible(), gridFocused);

    QWidget* viewport = grid_->viewport();
    // For a row of 0 this asks for row -1 and the point is meaningless; the cases with that row do
    // not use it.
    const QPoint cell = grid_->visualRect(grid_->model()->index(row - 1, column)).center();
    switch (press) {
      case Press::Cell:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, cell);
        break;
      case Press::TitleRow:
        QTest::mouseClick(grid_->horizontalHeader(), Qt::LeftButton, {},
                          QPoint(grid_->columnViewportPosition(column) + 10, 5));
        break;
      case Press::RightButton:
        QTest::mouseClick(viewport, Qt::RightButton, {}, cell);
        break;
      case Press::BelowRows:
        // Two pixels above the bottom edge, well below three rows in a window of this height.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(300, viewport->height() - 2));
        break;
      case Press::ShownEditor:
        QTest::mouseClick(editor_, Qt::LeftButton);
        break;
      case Press::DoubleClickSecondPress:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, cell);
        // The refused first press has already counted one click, and the expected total of 1 shows
        // that this one adds none.
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, cell);
        break;
    }

    QCOMPARE(fields_->CurrentRow(), expectedRow);
    QCOMPARE(fields_->CurrentColumn(), 1);
    QCOMPARE(clicks_, expectedClicks);
    QCOMPARE(grid_->currentIndex(), grid_->model()->index(expectedRow - 1, 1));
    // The editor may be hidden only if the grid had no focus and no click was expected; a counted
    // press from outside must have shown it.
    QVERIFY(editor_->isVisible() || (!gridFocused && expectedClicks == 0));
    if (editor_->isVisible()) {
      QCOMPARE(editor_->text(), toQt(fields_->CellText(1, expectedRow)));
      QCOMPARE(editor_->geometry(), grid_->visualRect(grid_->currentIndex()));
    }
    // Moving about must not change an entry.
    QCOMPARE(toEntries(fields_->EntryLines()), QStringList({"A=a", "B=b", "C=c"}));
  }

  void keys_data() {
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("toGridItself");
    QTest::addColumn<int>("expectedRow");
    QTest::addColumn<int>("expectedClicks");

    // Qt Test checks the type of each value against its column, so the modifiers need their full
    // flags type and the keys are cast to int.
    const Qt::KeyboardModifiers none;
    QTest::newRow("Down") << 1 << int(Qt::Key_Down) << none << false << 2 << 1;
    QTest::newRow("Up") << 2 << int(Qt::Key_Up) << none << false << 1 << 1;
    // At either end of the list a key that cannot move counts no click.
    QTest::newRow("Up on the first row") << 1 << int(Qt::Key_Up) << none << false << 1 << 0;
    QTest::newRow("Down on the last row") << 3 << int(Qt::Key_Down) << none << false << 3 << 0;
    // A jump over several rows counts one click, not one for each row passed.
    QTest::newRow("Ctrl+Down") << 1 << int(Qt::Key_Down)
                               << Qt::KeyboardModifiers(Qt::ControlModifier) << false << 3 << 1;
    QTest::newRow("Ctrl+Up") << 3 << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ControlModifier)
                             << false << 1 << 1;
    QTest::newRow("Ctrl+Up on the first row")
        << 1 << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ControlModifier) << false << 1 << 0;
    QTest::newRow("Page Down stops at the last row")
        << 1 << int(Qt::Key_PageDown) << none << false << 3 << 1;
    // With the caret at the start of an empty name, Left tries to leave the cell. The move is
    // refused but counted, as with a press on the type column.
    QTest::newRow("Left to the type column: refused")
        << 2 << int(Qt::Key_Left) << none << false << 2 << 1;
    // Insert adds no row: the entries are compared with the loaded ones afterwards.
    QTest::newRow("Insert") << 2 << int(Qt::Key_Insert) << none << false << 2 << 0;
    QTest::newRow("Down sent to the grid itself")
        << 1 << int(Qt::Key_Down) << none << true << 2 << 1;
  }

  void keys() {
    QFETCH(int, startRow);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, toGridItself);
    QFETCH(int, expectedRow);
    QFETCH(int, expectedClicks);
    showEntries({"A=", "B=", "C="}, startRow);  // empty names: the caret is at both ends
    grid_->setFocus();

    // The cast gives both branches of the conditional a common type.
    QTest::keyClick(toGridItself ? static_cast<QWidget*>(grid_) : editor_, Qt::Key(key), modifiers);

    QCOMPARE(fields_->CurrentRow(), expectedRow);
    QCOMPARE(fields_->CurrentColumn(), 1);
    QCOMPARE(clicks_, expectedClicks);
    QCOMPARE(grid_->currentIndex(), grid_->model()->index(expectedRow - 1, 1));
    QCOMPARE(editor_->geometry(), grid_->visualRect(grid_->currentIndex()));
    QCOMPARE(toEntries(fields_->EntryLines()), QStringList({"A=", "B=", "C="}));
  }

  void leftAndRightMoveTheCaretInsideTheText() {
    showEntries({"A=ab"}, 1);
    grid_->setFocus();
    // From 1, Left goes to 0, and two Rights go to 2, the end of "ab". None of these keys starts
    // at the edge it moves towards, so none leaves the cell.
    editor_->setCursorPosition(1);
    QTest::keyClick(editor_, Qt::Key_Left);
    QCOMPARE(editor_->cursorPosition(), 0);
    QTest::keyClick(editor_, Qt::Key_Right);
    QTest::keyClick(editor_, Qt::Key_Right);
    QCOMPARE(editor_->cursorPosition(), 2);
    QCOMPARE(clicks_, 0);
  }

  // The window takes these before the grid sees them; the editor must not keep them.
  void windowShortcutsPassTheEditor_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+A") << int(Qt::Key_A);
    QTest::newRow("Ctrl+E") << int(Qt::Key_E);
    QTest::newRow("Ctrl+L") << int(Qt::Key_L);
    QTest::newRow("Ctrl+S") << int(Qt::Key_S);
    QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete);
  }

  // A line edit can claim a key such as Ctrl+A for itself before shortcuts are tried. The action
  // fires only if the editor lets the key go, and the unchanged text shows that it did not act on
  // the key as well.
  void windowShortcutsPassTheEditor() {
    QFETCH(int, key);
    auto* action = new QAction(window_.get());
    action->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key(key)));
    window_->addAction(action);
    QSignalSpy triggered(action, &QAction::triggered);
    showEntries({"A=ab"}, 1);
    grid_->setFocus();

    QTest::keyClick(editor_, Qt::Key(key), Qt::ControlModifier);

    QCOMPARE(triggered.count(), 1);
    QCOMPARE(editor_->text(), QString("ab"));
    QCOMPARE(toEntries(fields_->EntryLines()), QStringList({"A=ab"}));
  }

  // Deltas are in Qt's units, where 120 is one step of a common wheel and a negative value turns
  // it down.
  void wheel_data() {
    QTest::addColumn<int>("startRow");
    QTest::addColumn<bool>("overEditor");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("expectedRow");
    QTest::addColumn<int>("expectedClicks");

    QTest::newRow("a step down") << 1 << false << QList<int>{-120} << 2 << 1;
    QTest::newRow("a step up") << 2 << false << QList<int>{120} << 1 << 1;
    QTest::newRow("down on the last row") << 3 << false << QList<int>{-120} << 3 << 0;
    QTest::newRow("up on the first row") << 1 << false << QList<int>{120} << 1 << 0;
    // Unlike a jump by key, each step of the wheel counts a click: -240 is two steps, so two rows
    // and two clicks.
    QTest::newRow("two steps at once") << 1 << false << QList<int>{-240} << 3 << 2;
    // 60 + 30 + 30 = 120, so the parts make up one step, from row 2 to row 1.
    QTest::newRow("half steps add up") << 2 << false << QList<int>{60, 30, 30} << 1 << 1;
    QTest::newRow("over the shown editor") << 1 << true << QList<int>{-120} << 2 << 1;
  }

  void wheel() {
    QFETCH(int, startRow);
    QFETCH(bool, overEditor);
    QFETCH(QList<int>, deltas);
    QFETCH(int, expectedRow);
    QFETCH(int, expectedClicks);
    showEntries({"A=a", "B=b", "C=c"}, startRow);
    // The wheel moves the current row and must not scroll the view as well, so the position is
    // kept for comparison.
    const int scrolledTo = grid_->verticalScrollBar()->value();

    // The editor is shown only while the grid has the focus.
    if (overEditor)
      grid_->setFocus();
    QWidget* target = overEditor ? static_cast<QWidget*>(editor_) : grid_->viewport();
    const QPoint at = target->rect().center();
    for (int delta : deltas) {
      QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(target, &event);
    }

    QCOMPARE(fields_->CurrentRow(), expectedRow);
    QCOMPARE(clicks_, expectedClicks);
    QCOMPARE(grid_->currentIndex(), grid_->model()->index(expectedRow - 1, 1));
    QCOMPARE(grid_->verticalScrollBar()->value(), scrolledTo);
  }

  void typingWritesTheNameKeystrokeByKeystroke() {
    showEntries({"TEXT=", "B=b"}, 1);
    grid_->setFocus();
    // The list is checked after each key, so a version that wrote the name only on leaving the
    // cell would fail.
    QTest::keyClick(editor_, Qt::Key_A);
    QCOMPARE(toEntries(fields_->EntryLines()), QStringList({"TEXT=a", "B=b"}));
    QTest::keyClick(editor_, Qt::Key_B);
    QCOMPARE(toEntries(fields_->EntryLines()), QStringList({"TEXT=ab", "B=b"}));
    QCOMPARE(grid_->model()->index(0, 1).data().toString(), QString("ab"));
    QCOMPARE(clicks_, 0);
  }

  void typingIntoTheEmptyRowCreatesAnEntry() {
    showEntries({}, 1);
    grid_->setFocus();
    QTest::keyClicks(editor_, "id");
    // The blank row has no type, so the new entry starts with the equals sign. It takes the blank
    // row's place, and the row count stays at 1.
    QCOMPARE(toEntries(fields_->EntryLines()), QStringList({"=id"}));
    QCOMPARE(grid_->model()->rowCount(), 1);
    QCOMPARE(grid_->model()->index(0, 1).data().toString(), QString("id"));
  }

  void escapeAfterTypingPutsTheTextBackSelected() {
    showEntries({"TEXT=name"}, 1);
    grid_->setFocus();
    QCOMPARE(editor_->selectedText(), QString("name"));
    // The name is selected when the editor appears, so one letter replaces it all and is written
    // to the list at once. Escape therefore has to restore the list as well as the editor.
    QTest::keyClicks(editor_, "x");
    QCOMPARE(toEntries(fields_->EntryLines()), QStringList({"TEXT=x"}));

    QTest::keyClick(editor_, Qt::Key_Escape);

    QCOMPARE(toEntries(fields_->EntryLines()), QStringList({"TEXT=name"}));
    QCOMPARE(editor_->text(), QString("name"));
    QCOMPARE(editor_->selectedText(), QString("name"));
    QCOMPARE(clicks_, 0);
  }

  void escapeOnABlankRowRemovesIt() {
    // The entry "=" has neither type nor name, which makes its row blank.
    showEntries({"A=a", "="}, 2);
    grid_->setFocus();

    QTest::keyClick(editor_, Qt::Key_Escape);

    QCOMPARE(toEntries(fields_->EntryLines()), QStringList({"A=a"}));
    QCOMPARE(grid_->model()->rowCount(), 1);
    QCOMPARE(fields_->CurrentRow(), 1);
    QCOMPARE(clicks_, 1);  // the move to the row above
    QCOMPARE(grid_->currentIndex(), grid_->model()->index(0, 1));
    QCOMPARE(editor_->text(), QString("a"));
  }

  // Leaving a blank row for a row above lands in the type column that was pressed.
  void equalsSignTypedAsATypeIsRefused() {
    showEntries({"A=a", ""}, 2);
    grid_->setFocus();
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {},
                      grid_->visualRect(grid_->model()->index(0, 0)).center());
    QCOMPARE(fields_->CurrentColumn(), 0);
    QCOMPARE(grid_->currentIndex(), grid_->model()->index(0, 0));
    QCOMPARE(editor_->text(), QString("A"));

    // The x replaces the selected "A" and is written. The equals sign raises the box and is not
    // written, so the entry stays "x=a" while the editor keeps showing "x=".
    QTest::keyClicks(editor_, "x=");

    QCOMPARE(boxes_, QStringList({"Key may not contain equals sign (\"=\")"}));
    QCOMPARE(toEntries(fields_->EntryLines()), QStringList({"x=a"}));
    QCOMPARE(editor_->text(), QString("x="));
  }

  void editorFollowsTheFocus() {
    showEntries({"A=a", "B=b"}, 2);
    QVERIFY(!editor_->isVisible());
    QTest::keyClick(elsewhere_, Qt::Key_Tab);
    QVERIFY(grid_->hasFocus());
    QVERIFY(editor_->isVisible());
    QCOMPARE(editor_->text(), QString("b"));

    QTest::keyClick(editor_, Qt::Key_Backtab);  // the editor is part of the grid, not a stop
    QVERIFY(elsewhere_->hasFocus());
    QVERIFY(!editor_->isVisible());

    grid_->setFocus();
    QVERIFY(editor_->isVisible());
    // The current row, row 2 of the list, survives the trip of the focus out of the grid and back.
    QCOMPARE(editor_->geometry(), grid_->visualRect(grid_->model()->index(1, 1)));
    QCOMPARE(clicks_, 0);
  }

  void refreshShowsWhatTheWindowChanged() {
    showEntries({"A=a"}, 1);
    grid_->setFocus();
    // The list is changed behind the grid's back, so the refresh has to bring both the rows and
    // the text of the open editor up to date. Column comes first, then row.
    fields_->SetCellText(1, 1, "renamed");
    fields_->AddField("TEXT", "b");
    grid_->refresh();
    QCOMPARE(grid_->model()->rowCount(), 2);
    QCOMPARE(grid_->model()->index(1, 1).data().toString(), QString("b"));
    QCOMPARE(editor_->text(), QString("renamed"));
  }

  void aHundredThousandRows() {
    std::vector<std::string> lines(100000);
    // Names are numbered from 1 to match the list's rows, so row 100000 holds f100000.
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = "TEXT=f" + std::to_string(i + 1);
    showEntries({}, 1);
    // The editor is already open on the blank row when the long list arrives.
    grid_->setFocus();
    fields_->ReplaceEntries(std::move(lines));
    grid_->refresh();
    QCOMPARE(grid_->model()->rowCount(), 100000);

    QTest::keyClick(editor_, Qt::Key_Down, Qt::ControlModifier);

    QCOMPARE(fields_->CurrentRow(), 100000);
    QCOMPARE(grid_->currentIndex(), grid_->model()->index(99999, 1));
    QCOMPARE(editor_->text(), QString("f100000"));
    // The jump has to scroll as well, so that the editor lies wholly inside the visible part.
    QVERIFY(grid_->viewport()->rect().contains(editor_->geometry()));
  }

 private:
  // The list as the window would leave it: entries loaded, the current row chosen, shown.
  void showEntries(const QStringList& entries, int currentRow) {
    fields_->ReplaceEntries(toLines(entries));
    // Column 1 is the name column. The row is chosen before the refresh, which then shows rows and
    // position together.
    fields_->RequestCell(1, currentRow);
    grid_->refresh();
    // Comes last, so that any click raised while the list was being set up is not counted against
    // the test.
    clicks_ = 0;
  }

  // Declared before the window, so it is also destroyed after it; the grid refers to it.
  std::unique_ptr<FieldList> fields_;
  std::unique_ptr<QWidget> window_;
  // This pointer and the two below belong to the window and are valid only between init and
  // cleanup.
  QLineEdit* elsewhere_ = nullptr;
  FieldGrid* grid_ = nullptr;
  QLineEdit* editor_ = nullptr;
  int clicks_ = 0;
  // Texts of the error boxes raised since init, in order.
  QStringList boxes_;
};

}  // namespace tw

QTEST_MAIN(tw::FieldGridTest)
#include "FieldGridTest.moc"
