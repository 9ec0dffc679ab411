// Add, Edit, Delete and row selection worked through the window: the boxes, the buttons and
// presses on the grid.
#include "WindowTesting.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace tw {

namespace {

// Types the text in place of what the box holds; `keys` is the control that has the focus.
void typeInto(QWidget* keys, QLineEdit* box, const QString& text) {
  // An editable combo box holds the focus itself and passes keys on to its line edit, so the keys
  // go to the control that has the focus and not straight to the box.
  keys->setFocus();
  // With the whole text selected, one Backspace empties the box whatever its length.
  box->selectAll();
  QTest::keyClick(keys, Qt::Key_Backspace);
  QTest::keyClicks(keys, text);
}

}  // namespace

class FieldEditingWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void stepsThroughAddEditSelectAndDelete();
  void editWithoutARememberedRowKeepsTheNameSelection();
};

void FieldEditingWindowTest::stepsThroughAddEditSelectAndDelete() {
  WindowUnderTest window;
  QVERIFY(window.ready);
  auto* grid = window.find<QTableView>("jadval");
  auto* typeBox = window.find<QComboBox>("cboType");
  QLineEdit* type = typeBox->lineEdit();
  auto* name = window.find<QLineEdit>("txtName");
  auto* row = window.find<QLabel>("lblRow");
  // Gives back an action instead of clicking at once, so that a step can store it in the table.
  // Inside another lambda the result has to be called, hence the second pair of parentheses. The
  // button is looked up when the action runs.
  auto click = [&](const char* button) {
    return [&window, button] { QTest::mouseClick(window.find<QWidget>(button), Qt::LeftButton); };
  };

  struct Step {
    const char* what;
    std::function<void()> act;
    QStringList entries;  // as the grid shows them: an empty list shows one blank row
    // Counted from 1, whereas the view's own index counts from 0.
    int currentRow;
    // The text of the row label, which is separate from the current row: after the two Adds the
    // grid stands on row 1 while the label still says 0.
    const char* rememberedRow;
    const char* type;
    const char* name;
    bool nameSelected;
    QStringList failures;
  };
  // The steps share one window and each starts from what the one before it left, so their order
  // matters. Deleting the only row, for example, leaves the remembered row at 1 and the boxes
  // filled. The next Delete then reports index 1 - 1 = 0 as out of bounds in the empty list, while
  // Edit puts the entry back from the boxes.
  const Step steps[] = {
      {"start", [] {}, {"="}, 1, "0", "TEXT", "", false, {}},
      {"Add INTEGER PRIMARY KEY id",
       [&] {
         typeInto(typeBox, type, "INTEGER PRIMARY KEY");
         typeInto(name, name, "id");
         click("btnSave")();
       },
       {"INTEGER PRIMARY KEY=id"},
       1,
       "0",
       "INTEGER PRIMARY KEY",
       "id",
       true,
       {}},
      {"Add TEXT name",
       [&] {
         typeInto(typeBox, type, "TEXT");
         typeInto(name, name, "name");
         click("btnSave")();
       },
       {"INTEGER PRIMARY KEY=id", "TEXT=name"},
       1,
       "0",
       "TEXT",
       "name",
       true,
       {}},
      {"Edit and Delete do nothing",
       [&] {
         // Takes away the selection that Add left; if Edit then selected the name, the step would
         // fail.
         name->deselect();
         click("btnEsit")();
         click("btnDelete")();
       },
       {"INTEGER PRIMARY KEY=id", "TEXT=name"},
       1,
       "0",
       "TEXT",
       "name",
       false,
       {}},
      {"click on the name of row 2",
       [&] { clickCell(grid, 2, 1); },
       {"INTEGER PRIMARY KEY=id", "TEXT=name"},
       2,
       "2",
       "TEXT",
       "name",
       false,
       {}},
      {"Delete the last row",
       click("btnDelete"),
       {"INTEGER PRIMARY KEY=id"},
       1,
       "1",
       "INTEGER PRIMARY KEY",
       "id",
       false,
       {}},
      {"Delete the only row",
       click("btnDelete"),
       {"="},
       1,
       "1",
       "INTEGER PRIMARY KEY",
       "id",
       false,
       {}},
      {"Delete fails",
       click("btnDelete"),
       {"="},
       1,
       "1",
       "INTEGER PRIMARY KEY",
       "id",
       false,
       {"List index out of bounds (0)"}},
      {"Edit writes row 1 again",
       click("btnEsit"),
       {"INTEGER PRIMARY KEY=id"},
       1,
       "1",
       "INTEGER PRIMARY KEY",
       "id",
       true,
       {}},
  };
  for (const Step& step : steps) {
    // Drops the boxes of earlier steps, so that the failures compared below belong to this step
    // alone.
    window.boxes.clear();
    step.act();
    // The same checks serve the whole table, so a failure has to name its step.
    const QByteArray where = QByteArray("after: ") + step.what;
    QVERIFY2(entriesShown(grid) == step.entries, where);
    QVERIFY2(grid->currentIndex().row() + 1 == step.currentRow, where);
    QVERIFY2(row->text() == QLatin1String(step.rememberedRow), where);
    QVERIFY2(type->text() == QLatin1String(step.type), where);
    QVERIFY2(name->text() == QLatin1String(step.name), where);
    QVERIFY2(name->hasSelectedText() == step.nameSelected, where);
    if (step.nameSelected)
      QVERIFY2(name->selectedText() == name->text(), where);
    QStringList failures;
    // Boxes of other kinds are passed over and do not fail the step.
    for (const ShownBox& box : window.boxes) {
      if (box.kind == BoxKind::Error)
        failures << box.text;
    }
    QVERIFY2(failures == step.failures, qPrintable(where + ": " + failures.join(" | ")));
  }
}

// Edit and Add leave the focus where it was: in the box where the shortcut was typed, or on the
// button that ran them.
void FieldEditingWindowTest::editWithoutARememberedRowKeepsTheNameSelection() {
  WindowUnderTest window;
  QVERIFY(window.ready);
  auto* name = window.find<QLineEdit>("txtName");
  // The name is typed but not added, so no row is remembered when Edit runs.
  typeInto(name, name, "price");
  // Selects "ri", a part of the name, so that both clearing the selection and widening it to the
  // whole name would show.
  name->setSelection(1, 2);
  QTest::keyClick(name, Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(name->selectedText(), QStringLiteral("ri"));
  QCOMPARE(QApplication::focusWidget(), name);

  auto* add = window.find<QPushButton>("btnSave");
  QTest::mouseClick(add, Qt::LeftButton);
  // Add selects the whole name although the focus is on the button.
  QCOMPARE(name->selectedText(), QStringLiteral("price"));
  QCOMPARE(QApplication::focusWidget(), add);
}

}  // namespace tw

QTEST_MAIN(tw::FieldEditingWindowTest)
#include "FieldEditingWindowTest.moc"
