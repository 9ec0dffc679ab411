// The window as it starts: its controls, their places and texts, the tab order, resizing, and
// the road of a typical use from the first key to the saved table file.
#include "WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace tw {

namespace {

const char* const kOutputAreas[] = {"mmoDefine", "mmoCreate", "mmoModel", "mmoCols", "memSql"};

// The control that has the focus, named by the control of the window it belongs to: the focus
// of a combo box or of the grid lies on an inner editor, that of the page control on its tabs.
QString focusedControl(const QWidget* form) {
  static const QStringList names = {
      "txtTableName", "btnDefineHelper", "btnCreateHelper", "btnCreateModel", "btnCols",
      "Button1",      "Button2",         "Button3",         "cbxList",        "pager",
      "cboType",      "txtName",         "btnSave",         "btnEsit",        "btnDelete",
      "jadval",       "mmoDefine",       "mmoCreate",       "mmoModel",       "mmoCols",
      "memSql",       "RichEdit1"};
  for (const QWidget* widget = QApplication::focusWidget(); widget != nullptr && widget != form;
       widget = widget->parentWidget()) {
    if (names.contains(widget->objectName()))
      return widget->objectName();
  }
  return QStringLiteral("(none)");
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsOnTheTablePageWithEmptyInputs();
  void placesEveryControl_data();
  void placesEveryControl();
  void pagesHoldTheirControls();
  void showsTextsItemsAndFonts();
  void tabMovesThroughTheControls_data();
  void tabMovesThroughTheControls();
  void onlyTheFieldButtonsAndTheGridShowTooltips();
  void textBoxesHaveTheirCaptionsAsAccessibleNames();
  void widerAndTallerWindowGrowsThePages();
  void draggingTheSplitterWidensThePanel();
  void typicalUseFromNamingToSaving();
};

void MainWindowTest::startsOnTheTablePageWithEmptyInputs() {
  QApplication::clipboard()->setText(QStringLiteral("held before start"));
  TForm1 unshown;
  QCOMPARE(unshown.findChild<QTabWidget*>("pager")->currentIndex(), 6);

  WindowUnderTest window;
  QVERIFY(window.ready);
  QCOMPARE(window.find<QTabWidget>("pager")->currentIndex(), 0);
  QCOMPARE(focusedControl(window.form.get()), QStringLiteral("txtTableName"));
  QCOMPARE(window.find<QLineEdit>("txtTableName")->text(), QString());
  auto* type = window.find<QComboBox>("cboType");
  QCOMPARE(type->currentText(), QStringLiteral("TEXT"));
  QCOMPARE(type->currentIndex(), -1);
  QCOMPARE(window.find<QLineEdit>("txtName")->text(), QString());
  auto* grid = window.find<QTableView>("jadval");
  QCOMPARE(grid->model()->rowCount(), 1);
  QCOMPARE(grid->model()->index(0, 0).data().toString(), QString());
  QCOMPARE(grid->model()->index(0, 1).data().toString(), QString());
  auto* row = window.find<QLabel>("lblRow");
  QCOMPARE(row->text(), QStringLiteral("0"));
  QVERIFY(!row->isVisible());
  auto* operations = window.find<QListWidget>("cbxList");
  for (int i = 0; i < operations->count(); ++i)
    QCOMPARE(operations->item(i)->checkState(), Qt::Unchecked);
  for (const char* area : kOutputAreas)
    QCOMPARE(window.find<QPlainTextEdit>(area)->toPlainText(), QString());
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("held before start"));
  QVERIFY(window.boxes.isEmpty());
}

void MainWindowTest::placesEveryControl_data() {
  QTest::addColumn<QRect>("place");
  QTest::newRow("Form1") << QRect(201, 73, 707, 400);
  QTest::newRow("GroupBox1") << QRect(0, 0, 185, 400);
  QTest::newRow("pager") << QRect(188, 0, 519, 400);
  QTest::newRow("txtTableName") << QRect(8, 33, 166, 21);
  QTest::newRow("btnDefineHelper") << QRect(8, 56, 169, 25);
  QTest::newRow("btnCreateHelper") << QRect(8, 82, 169, 25);
  QTest::newRow("btnCreateModel") << QRect(8, 109, 169, 25);
  QTest::newRow("btnCols") << QRect(8, 136, 169, 25);
  QTest::newRow("Button3") << QRect(8, 164, 169, 25);
  QTest::newRow("cbxList") << QRect(8, 194, 169, 83);
  QTest::newRow("Button1") << QRect(8, 287, 169, 49);
  QTest::newRow("Button2") << QRect(8, 343, 169, 49);
  QTest::newRow("cboType") << QRect(8, 35, 147, 21);
  QTest::newRow("txtName") << QRect(159, 35, 120, 21);
  QTest::newRow("btnSave") << QRect(8, 64, 109, 25);
  QTest::newRow("btnEsit") << QRect(120, 64, 109, 25);
  QTest::newRow("btnDelete") << QRect(232, 64, 109, 25);
  QTest::newRow("lblRow") << QRect(64, 0, 6, 13);
}

// Places within the control's container; the window's own is its client area on the screen.
void MainWindowTest::placesEveryControl() {
  QFETCH(QRect, place);
  WindowUnderTest window;
  QVERIFY(window.ready);
  const QByteArray name = QTest::currentDataTag();
  if (name == "Form1") {
    QCOMPARE(window.form->frameGeometry().topLeft(), place.topLeft());
    QCOMPARE(window.form->size(), place.size());
    return;
  }
  QCOMPARE(window.find<QWidget>(name.constData())->geometry(), place);
}

void MainWindowTest::pagesHoldTheirControls() {
  WindowUnderTest window;
  QVERIFY(window.ready);
  auto* page = window.find<QWidget>("TabSheet1");
  QCOMPARE(window.find<QGroupBox>("GroupBox3")->geometry(), QRect(0, 0, page->width(), 95));
  auto* grid = window.find<QTableView>("jadval");
  QCOMPARE(grid->geometry(), QRect(0, 95, page->width(), page->height() - 95));
  QCOMPARE(grid->columnWidth(0), 244);
  QCOMPARE(window.find<QLabel>("Label1")->pos(), QPoint(10, 17));
  QCOMPARE(window.find<QLabel>("Label2")->pos(), QPoint(10, 16));
  QCOMPARE(window.find<QLabel>("Label3")->pos(), QPoint(161, 16));

  auto* pager = window.find<QTabWidget>("pager");
  QTabBar* tabs = pager->tabBar();
  QVERIFY(tabs->tabRect(pager->count() - 1).right() < pager->width());  // one row, none hidden
  const char* const pages[] = {"tabDefine", "tabCreate", "tabModel", "tabCols", "tabSql"};
  for (int i = 0; i < 5; ++i) {
    pager->setCurrentIndex(i + 1);
    auto* area = window.find<QPlainTextEdit>(kOutputAreas[i]);
    QCOMPARE(area->parentWidget(), window.find<QWidget>(pages[i]));
    QCOMPARE(area->geometry(), area->parentWidget()->rect());
  }
  pager->setCurrentIndex(6);
  QVERIFY(window.find<QWidget>("Image1")->isVisible());
  QVERIFY(window.find<QWidget>("RichEdit1")->isVisible());
}

void MainWindowTest::showsTextsItemsAndFonts() {
  WindowUnderTest window;
  QCOMPARE(window.form->windowTitle(), QStringLiteral("Tablewright"));
  QCOMPARE(window.form->windowIconText(), QStringLiteral("Android Tablewright"));
  QCOMPARE(QFontInfo(window.form->font()).pixelSize(), 11);
  for (const char* area : kOutputAreas)
    QCOMPARE(QFontInfo(window.find<QWidget>(area)->font()).pixelSize(), 16);
  // The groups' own style must not put the application's font in place of the window's.
  for (const char* name : {"GroupBox1", "GroupBox3"}) {
    auto* group = window.find<QWidget>(name);
    QCOMPARE(group->fontInfo().pixelSize(), 11);
    for (const QWidget* control : group->findChildren<QWidget*>()) {
      if (control->fontInfo().pixelSize() != 11)
        QFAIL(qPrintable(control->objectName() + " in " + name + " is not in the window's font"));
    }
  }

  const std::pair<const char*, const char*> captions[] = {{"btnDefineHelper", "Define"},
                                                          {"btnCreateHelper", "Create"},
                                                          {"btnCreateModel", "Model"},
                                                          {"btnCols", "Columns"},
                                                          {"Button3", "Script"},
                                                          {"Button1", "Save (Ctrl+S)"},
                                                          {"Button2", "Load table (Ctrl+L)"},
                                                          {"btnSave", "Add (Ctrl+A)"},
                                                          {"btnEsit", "Edit (Ctrl+E)"},
                                                          {"btnDelete", "Delete (Ctrl+Del)"}};
  for (const auto& [button, caption] : captions)
    QCOMPARE(window.find<QPushButton>(button)->text(), QString::fromLatin1(caption));
  QCOMPARE(window.find<QGroupBox>("GroupBox1")->title(), QStringLiteral("Tools"));
  QCOMPARE(window.find<QGroupBox>("GroupBox3")->title(), QStringLiteral("Define field"));
  QCOMPARE(window.find<QLabel>("Label1")->text(), QStringLiteral("Table name"));
  QCOMPARE(window.find<QLabel>("Label2")->text(), QStringLiteral("Field type"));
  QCOMPARE(window.find<QLabel>("Label3")->text(), QStringLiteral("Field name"));

  const std::pair<const char*, QKeySequence> actions[] = {{"add", QKeySequence("Ctrl+A")},
                                                          {"edit", QKeySequence("Ctrl+E")},
                                                          {"delete", QKeySequence("Ctrl+Del")},
                                                          {"open", QKeySequence("Ctrl+L")},
                                                          {"save", QKeySequence("Ctrl+S")}};
  auto* actionList = window.find<QObject>("ActionList1");
  for (const auto& [name, shortcut] : actions) {
    auto* action = actionList->findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY(action != nullptr);
    QCOMPARE(action->shortcut(), shortcut);
  }

  auto* pager = window.find<QTabWidget>("pager");
  QStringList tabs;
  for (int i = 0; i < pager->count(); ++i) tabs << pager->tabText(i);
  QCOMPARE(tabs, QStringList({"Table", "Define helper", "Create helper", "Create Model", "Columns",
                              "Script", "About me"}));

  auto* type = window.find<QComboBox>("cboType");
  QStringList types;
  for (int i = 0; i < type->count(); ++i) types << type->itemText(i);
  QCOMPARE(types, QStringList({"INTEGER PRIMARY KEY", "INTEGER PRIMARY KEY AUTOINCREMENT",
                               "INTEGER", "REAL", "BLOB", "TEXT", "NULL"}));
  QVERIFY(type->isEditable());
  QCOMPARE(type->maxVisibleItems(), 7);

  auto* operations = window.find<QListWidget>("cbxList");
  QStringList items;
  for (int i = 0; i < operations->count(); ++i) {
    QListWidgetItem* item = operations->item(i);
    items << item->text();
    QVERIFY(item->flags() & Qt::ItemIsUserCheckable);
    QVERIFY(!(item->flags() & (Qt::ItemIsUserTristate | Qt::ItemIsAutoTristate)));
    QCOMPARE(operations->visualItemRect(item).height(), 13);
  }
  QCOMPARE(items, QStringList({"Check All", "Delete", "Find", "Find all", "Insert", "Update"}));
  QCOMPARE(operations->currentRow(), -1);
}

void MainWindowTest::tabMovesThroughTheControls_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<QStringList>("pageControls");
  QTest::newRow("Table") << 0
                         << QStringList({"cboType", "txtName", "btnSave", "btnEsit", "btnDelete",
                                         "jadval"});
  QTest::newRow("Define helper") << 1 << QStringList({"mmoDefine"});
  QTest::newRow("Script") << 5 << QStringList({"memSql"});
  QTest::newRow("About me") << 6 << QStringList({"RichEdit1"});
}

void MainWindowTest::tabMovesThroughTheControls() {
  QFETCH(int, page);
  QFETCH(QStringList, pageControls);
  WindowUnderTest window;
  QVERIFY(window.ready);
  window.find<QTabWidget>("pager")->setCurrentIndex(page);
  window.find<QWidget>("txtTableName")->setFocus();
  const QStringList expected =
      QStringList({"btnDefineHelper", "btnCreateHelper", "btnCreateModel", "btnCols", "Button1",
                   "Button2", "Button3", "cbxList", "pager"}) +
      pageControls + QStringList({"txtTableName"});
  QStringList visited;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << focusedControl(window.form.get());
  }
  QCOMPARE(visited, expected);
}

void MainWindowTest::onlyTheFieldButtonsAndTheGridShowTooltips() {
  WindowUnderTest window;
  const std::pair<const char*, const char*> tooltips[] = {{"btnSave", "Ctrl+A (Ctrl+A)"},
                                                          {"btnEsit", "Ctrl+e (Ctrl+E)"},
                                                          {"btnDelete", "Del (Ctrl+Del)"}};
  for (const auto& [button, tooltip] : tooltips)
    QCOMPARE(window.find<QWidget>(button)->toolTip(), QString::fromLatin1(tooltip));
  // The grid names the import commands, which have no button of their own.
  const QString grid = window.find<QWidget>("jadval")->toolTip();
  QVERIFY2(grid.contains("Ctrl+I ") && grid.contains("Ctrl+Shift+I "), qPrintable(grid));
  for (const QWidget* widget : window.form->findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (name != "btnSave" && name != "btnEsit" && name != "btnDelete" && name != "jadval")
      QVERIFY2(widget->toolTip().isEmpty(), qPrintable(name + " shows " + widget->toolTip()));
  }
  auto* pager = window.find<QTabWidget>("pager");
  for (int i = 0; i < pager->count(); ++i) QCOMPARE(pager->tabToolTip(i), QString());
}

// What a screen reader says for each box: the caption beside it, which the box cannot show.
void MainWindowTest::textBoxesHaveTheirCaptionsAsAccessibleNames() {
  WindowUnderTest window;
  const std::pair<const char*, const char*> boxes[] = {
      {"txtTableName", "Label1"}, {"cboType", "Label2"}, {"txtName", "Label3"}};
  for (const auto& [box, label] : boxes) {
    const QString caption = window.find<QLabel>(label)->text();
    QVERIFY(!caption.isEmpty());
    QCOMPARE(window.find<QWidget>(box)->accessibleName(), caption);
  }
}

void MainWindowTest::widerAndTallerWindowGrowsThePages() {
  WindowUnderTest window;
  QVERIFY(window.ready);
  auto* grid = window.find<QTableView>("jadval");
  auto* define = window.find<QWidget>("mmoDefine");
  const int gridHeight = grid->height();
  const int nameColumn = grid->columnWidth(1);

  window.form->resize(707 + 100, 400 + 60);
  QTRY_COMPARE(window.find<QWidget>("GroupBox1")->geometry(), QRect(0, 0, 185, 460));
  QCOMPARE(window.find<QWidget>("pager")->geometry(), QRect(188, 0, 619, 460));
  QCOMPARE(window.find<QWidget>("txtTableName")->geometry(), QRect(8, 33, 166, 21));
  QCOMPARE(window.find<QWidget>("cbxList")->geometry(), QRect(8, 194, 169, 83));
  QCOMPARE(window.find<QWidget>("Button1")->geometry(), QRect(8, 347, 169, 49));
  QCOMPARE(window.find<QWidget>("Button2")->geometry(), QRect(8, 403, 169, 49));
  QCOMPARE(window.find<QWidget>("GroupBox3")->width(), window.find<QWidget>("TabSheet1")->width());
  QCOMPARE(window.find<QWidget>("GroupBox3")->height(), 95);
  QCOMPARE(window.find<QWidget>("btnDelete")->geometry(), QRect(232, 64, 109, 25));
  QCOMPARE(grid->height(), gridHeight + 60);
  QCOMPARE(grid->columnWidth(0), 244);
  QCOMPARE(grid->columnWidth(1), nameColumn + 100);
  window.find<QTabWidget>("pager")->setCurrentIndex(1);
  QCOMPARE(define->height(), window.find<QWidget>("TabSheet1")->height());
}

void MainWindowTest::draggingTheSplitterWidensThePanel() {
  WindowUnderTest window;
  QVERIFY(window.ready);
  QSplitterHandle* handle = window.find<QSplitter>("Splitter1")->handle(1);
  const QPoint grip = handle->mapFrom(window.form.get(), QPoint(186, 200));
  QTest::mousePress(handle, Qt::LeftButton, {}, grip);
  QTest::mouseMove(handle, grip + QPoint(40, 0));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(40, 0));

  QTRY_VERIFY(window.find<QWidget>("GroupBox1")->width() > 185 + 30);
  const int wider = window.find<QWidget>("GroupBox1")->width() - 185;
  QCOMPARE(window.find<QWidget>("pager")->geometry(), QRect(188 + wider, 0, 519 - wider, 400));
  QCOMPARE(window.find<QWidget>("txtTableName")->width(), 166 + wider);
  for (const char* control : {"btnDefineHelper", "btnCreateHelper", "btnCreateModel", "btnCols",
                              "Button3", "cbxList", "Button1", "Button2"})
    QCOMPARE(window.find<QWidget>(control)->width(), 169 + wider);
}

// The user names the table, adds two fields from the keyboard, writes the model class, copies
// it by switching pages, and saves the table.
void MainWindowTest::typicalUseFromNamingToSaving() {
  WindowUnderTest window;
  QVERIFY(window.ready);
  QTest::keyClicks(window.find<QWidget>("txtTableName"), "person");
  auto* type = window.find<QComboBox>("cboType");
  auto* name = window.find<QLineEdit>("txtName");
  type->setFocus();
  type->lineEdit()->selectAll();
  QTest::keyClicks(type, "I");
  QCOMPARE(type->currentText(), QStringLiteral("INTEGER PRIMARY KEY"));
  QTest::keyClick(type, Qt::Key_Tab);
  QTest::keyClicks(name, "id");
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  auto* grid = window.find<QTableView>("jadval");
  QCOMPARE(grid->model()->rowCount(), 1);
  QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("INTEGER PRIMARY KEY"));
  QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("id"));
  QCOMPARE(name->selectedText(), QStringLiteral("id"));

  type->setFocus();
  type->lineEdit()->selectAll();
  QTest::keyClicks(type, "T");
  QTest::keyClick(type, Qt::Key_Tab);
  QTest::keyClicks(name, "name");
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(grid->model()->rowCount(), 2);
  QCOMPARE(grid->model()->index(1, 0).data().toString(), QStringLiteral("TEXT"));
  QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("name"));

  QApplication::clipboard()->setText(QStringLiteral("before Model"));
  QTest::mouseClick(window.find<QWidget>("btnCreateModel"), Qt::LeftButton);
  auto* pager = window.find<QTabWidget>("pager");
  QCOMPARE(pager->currentIndex(), 3);
  auto* model = window.find<QPlainTextEdit>("mmoModel");
  QVERIFY(model->toPlainText().contains("\npublic class Person implements Parcelable {\n"));
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before Model"));

  QTabBar* tabs = pager->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
  QCOMPARE(focusedControl(window.form.get()), QStringLiteral("mmoModel"));
  QCOMPARE(model->textCursor().selectedText().size(), model->toPlainText().size());
  QString copied = model->toPlainText();
  copied.replace("\n", "\r\n");
  QCOMPARE(QApplication::clipboard()->text(), copied);
  QVERIFY(copied.endsWith("}\r\n"));

  QTest::keyClick(model, Qt::Key_S, Qt::ControlModifier);
  const QString file = window.dataFolder() + "/PERSON.txt";
  QCOMPARE(window.boxes.size(), 2);
  QCOMPARE(window.boxes[0].text, "Directory Created at : " + window.dataFolder());
  QCOMPARE(window.boxes[1].text, "Table save as : " + file);
  QFile saved(file);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  QCOMPARE(saved.readAll(), QByteArray("INTEGER PRIMARY KEY=id\r\n"
                                       "TEXT=name\r\n"));
}

}  // namespace tw

QTEST_MAIN(tw::MainWindowTest)
#include "MainWindowTest.moc"
