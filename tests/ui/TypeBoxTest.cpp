// Completion in the type box: the first item that the typed text begins supplies the rest,
// selected, while the typed characters stay as typed.
#include "WindowTesting.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace tw {

// Types into the window's type box key by key and checks both the full text and the part left
// selected. Ending the editing with Enter or Tab must then leave that text alone. A separate test
// holds the box against a plain editable QComboBox, comparing geometry, size hint and pixels,
// closed and popped up. Each data row or test works on its own window, so no typed text carries
// over.
class TypeBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void completesFromTheFirstItem_data();
  void completesFromTheFirstItem();
  void keepsTheTypedTextWhenEditingEnds_data();
  void keepsTheTypedTextWhenEditingEnds();
  void looksAndPopsUpAsAnEditableBox();
};

void TypeBoxTest::completesFromTheFirstItem_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("key");  // pressed after typing, or 0
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("selected");
  QTest::newRow("I") << "I" << 0 << "INTEGER PRIMARY KEY"
                     << "NTEGER PRIMARY KEY";
  QTest::newRow("INTEGER") << "INTEGER" << 0 << "INTEGER PRIMARY KEY"
                           << " PRIMARY KEY";
  // Delete takes away the selected rest, and the shortened text must not be completed again.
  QTest::newRow("INTEGER, Delete") << "INTEGER" << int(Qt::Key_Delete) << "INTEGER"
                                   << "";
  QTest::newRow("lower case") << "re" << 0 << "reAL"
                              << "AL";
  // The final "a" rules out the item that ends at KEY, so the longer one supplies the remaining
  // twelve letters in its own case.
  QTest::newRow("into the longer item")
      << "integer primary key a" << 0 << "integer primary key aUTOINCREMENT"
      << "UTOINCREMENT";
  QTest::newRow("a whole item") << "blob" << 0 << "blob"
                                << "";
  QTest::newRow("no item") << "VARCHAR" << 0 << "VARCHAR"
                           << "";
  // The "n" survives because Backspace removes the selected completion; had nothing been
  // completed, it would have taken the "n" itself.
  QTest::newRow("Backspace") << "n" << int(Qt::Key_Backspace) << "n"
                             << "";
}

void TypeBoxTest::completesFromTheFirstItem() {
  QFETCH(QString, typed);
  QFETCH(int, key);
  QFETCH(QString, text);
  QFETCH(QString, selected);
  WindowUnderTest window;
  QVERIFY(window.ready);
  // The box has the focus and hands the keys to its line edit.
  auto* box = window.find<QComboBox>("cboType");
  QLineEdit* edit = box->lineEdit();
  box->setFocus();
  edit->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  // The characters arrive one at a time, so completion runs after each, and the next character
  // replaces the selected rest.
  QTest::keyClicks(box, typed);
  if (key != 0)
    QTest::keyClick(box, Qt::Key(key));
  QCOMPARE(edit->text(), text);
  QCOMPARE(edit->selectedText(), selected);
}

// The window's type box beside a box made editable by Qt and given the same place, items and
// text, in the same window.
void TypeBoxTest::looksAndPopsUpAsAnEditableBox() {
  WindowUnderTest window;
  QVERIFY(window.ready);
  auto* box = window.find<QComboBox>("cboType");
  auto* editable = new QComboBox(box->parentWidget());
  editable->setGeometry(box->geometry());
  editable->setEditable(true);
  for (int item = 0; item < box->count(); ++item) editable->addItem(box->itemText(item));
  editable->setMaxVisibleItems(box->maxVisibleItems());
  // Adding the first item to an empty box makes it current. This undoes that, so the box holds
  // just the text set next.
  editable->setCurrentIndex(-1);
  editable->setEditText(box->currentText());
  editable->show();
  QCOMPARE(box->lineEdit()->geometry(), editable->lineEdit()->geometry());
  QCOMPARE(box->sizeHint(), editable->sizeHint());
  QVERIFY(box->grab().toImage() == editable->grab().toImage());
  const auto poppedUp = [](QComboBox* shown) {
    shown->showPopup();
    // The list sits in a popup window of its own, so that window is awaited and grabbed, not the
    // view alone.
    QWidget* list = shown->view()->window();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }))
      return QImage();
    QImage image = list->grab().toImage();
    shown->hidePopup();
    return image;
  };
  const QImage list = poppedUp(box);
  // Two null images compare equal, so without this check a list that never appeared in either box
  // would pass.
  QVERIFY(!list.isNull());
  QVERIFY(list == poppedUp(editable));
}

void TypeBoxTest::keepsTheTypedTextWhenEditingEnds_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Enter") << int(Qt::Key_Return);
  QTest::newRow("Tab") << int(Qt::Key_Tab);
}

void TypeBoxTest::keepsTheTypedTextWhenEditingEnds() {
  QFETCH(int, key);
  WindowUnderTest window;
  QVERIFY(window.ready);
  auto* type = window.find<QComboBox>("cboType");
  for (const char* typed : {"re", "text"}) {
    // Tab moves the focus away, so the second pass has to take it back.
    type->setFocus();
    type->lineEdit()->selectAll();
    QTest::keyClicks(type, typed);
    // Read after completion and before the key: "re" stands as "reAL" by now, and ending the edit
    // must not turn it into the item's own spelling.
    const QString shown = type->currentText();
    QTest::keyClick(type, Qt::Key(key));
    QCOMPARE(type->currentText(), shown);
  }
}

}  // namespace tw

QTEST_MAIN(tw::TypeBoxTest)
#include "TypeBoxTest.moc"
