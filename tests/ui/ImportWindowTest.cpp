// Importing a table into the window: from a file chosen by Ctrl+I, from a file dropped on the
// window and from the clipboard by Ctrl+Shift+I; with a failure, nothing changes.
#include "WindowTesting.h"
#include "ui/ImportDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>
#include <QtTest>

#include <sqlite3.h>

namespace tw {

namespace {

void makeDatabase(const QString& path, const char* sql) {
  sqlite3* db = nullptr;
  QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
  QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

constexpr char kAppSchema[] =
    "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT);"
    "CREATE TABLE pet (id INTEGER PRIMARY KEY AUTOINCREMENT, owner INTEGER, born DATE);"
    "CREATE VIEW owners AS SELECT name FROM person;";

// A window with a table of its own on screen, and import dialogs answered from the test.
struct ImportWindow : WindowUnderTest {
  ImportWindow() {
    find<QLineEdit>("txtTableName")->setText(QStringLiteral("before"));
    find<QComboBox>("cboType")->setEditText(QStringLiteral("REAL"));
    find<QLineEdit>("txtName")->setText(QStringLiteral("kept"));
    QTest::mouseClick(find<QWidget>("btnSave"), Qt::LeftButton);
    answerImportDialogsWith({[this] { return file; },
                             [this](const QStringList& tables) -> std::optional<int> {
                               offered << tables;
                               return table;
                             }});
  }
  ~ImportWindow() { answerImportDialogsWith({}); }

  QString tableName() const { return find<QLineEdit>("txtTableName")->text(); }
  QStringList entries() const { return entriesShown(find<QTableView>("jadval")); }

  QString file;                // the file dialog's answer; empty cancels
  std::optional<int> table;    // the table picker's answer; nothing cancels
  QList<QStringList> offered;  // the tables the picker was shown
};

void dropFile(QWidget* target, const QString& path) {
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(path)});
  mime.setText(path);  // as file managers add it; a text box would take it
  const QPoint centre = target->rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(target, &enter);
  QVERIFY(enter.isAccepted());
  QDragMoveEvent move(centre, Qt::CopyAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(target, &move);
  QVERIFY(move.isAccepted());
  QDropEvent drop(centre, Qt::CopyAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(target, &drop);
  QVERIFY(drop.isAccepted());
}

}  // namespace

class ImportWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void ctrlIImportsTheTablePickedFromADatabase();
  void aFileDroppedOnAnyControlIsImported();
  void ctrlShiftIImportsTheClipboardsStatement();
  void theFieldBoxesStartAfreshAfterAnImport();
  void theNoticesBoxTellsAboutThePickedTable();
  void aDroppedFileIsToldByItsContent();
  void failuresAndCancelsChangeNothing();
};

void ImportWindowTest::ctrlIImportsTheTablePickedFromADatabase() {
  ImportWindow window;
  QVERIFY(window.ready);
  window.file = window.folder.filePath(QStringLiteral("app.db"));
  makeDatabase(window.file, kAppSchema);
  window.table = 1;
  QTest::keyClick(window.find<QLineEdit>("txtName"), Qt::Key_I, Qt::ControlModifier);

  QCOMPARE(window.offered, QList<QStringList>({{"person", "pet"}}));
  QCOMPARE(window.tableName(), QStringLiteral("pet"));
  QCOMPARE(window.entries(),
           QStringList({"INTEGER PRIMARY KEY AUTOINCREMENT=id", "INTEGER=owner", "TEXT=born"}));
  QCOMPARE(window.boxes.size(), 1);
  QCOMPARE(window.boxes[0].kind, BoxKind::Information);
  QCOMPARE(window.boxes[0].text,
           QStringLiteral("The column \"born\" of type DATE has NUMERIC affinity; it became TEXT.\n"
                          "Skipped in the rest of the schema: 1 view."));

  // The imported table is the window's own: the commands write it.
  QTest::mouseClick(window.find<QWidget>("btnDefineHelper"), Qt::LeftButton);
  QCOMPARE(window.find<QPlainTextEdit>("mmoDefine")->toPlainText().section('\n', 0, 0),
           QStringLiteral("public static final String  TABLE_PET = \"pet\";"));
}

void ImportWindowTest::aFileDroppedOnAnyControlIsImported() {
  ImportWindow window;
  QVERIFY(window.ready);
  const QString sql = window.folder.filePath(QStringLiteral("schema.sql"));
  writeFile(sql, "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT);\n");
  auto* area = window.find<QPlainTextEdit>("mmoModel");
  dropFile(area->viewport(), sql);
  QTRY_COMPARE(window.tableName(), QStringLiteral("person"));
  QCOMPARE(window.entries(), QStringList({"INTEGER PRIMARY KEY=id", "TEXT=name"}));
  QVERIFY(area->toPlainText().isEmpty());
  QVERIFY(window.boxes.isEmpty());

  const QString database = window.folder.filePath(QStringLiteral("app.db"));
  makeDatabase(database, kAppSchema);
  window.table = 0;
  dropFile(window.find<QWidget>("Button3"), database);
  QTRY_COMPARE(window.offered.size(), 1);
  QCOMPARE(window.entries(), QStringList({"INTEGER PRIMARY KEY=id", "TEXT=name"}));
  QCOMPARE(window.boxes.size(), 1);  // the skipped view

  // A drag of text alone is the control's as before: the name box takes it.
  auto* table = window.find<QLineEdit>("txtTableName");
  table->clear();
  QMimeData text;
  text.setText(QStringLiteral("typed"));
  const QPoint centre = table->rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, &text, Qt::LeftButton, {});
  QApplication::sendEvent(table, &enter);
  QDropEvent drop(centre, Qt::CopyAction, &text, Qt::LeftButton, {});
  QApplication::sendEvent(table, &drop);
  QCOMPARE(table->text(), QStringLiteral("typed"));
  QCOMPARE(window.offered.size(), 1);
}

void ImportWindowTest::ctrlShiftIImportsTheClipboardsStatement() {
  ImportWindow window;
  QVERIFY(window.ready);
  QApplication::clipboard()->setText(QStringLiteral(
      "CREATE TABLE IF NOT EXISTS \"note\" (\n  _id INTEGER PRIMARY KEY,\n  body TEXT,\n"
      "  photo BLOB\n)"));
  auto* type = window.find<QComboBox>("cboType");
  QTest::keyClick(type, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(window.tableName(), QStringLiteral("note"));
  QCOMPARE(window.entries(), QStringList({"INTEGER PRIMARY KEY=_id", "TEXT=body", "BLOB=photo"}));
  QVERIFY(window.boxes.isEmpty());
}

// The boxes held a field of the table before; after an import they start afresh, and Edit, with
// no row remembered, writes none of the new table's rows.
void ImportWindowTest::theFieldBoxesStartAfreshAfterAnImport() {
  ImportWindow window;
  QVERIFY(window.ready);
  auto* type = window.find<QComboBox>("cboType");
  auto* name = window.find<QLineEdit>("txtName");
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  clickCell(window.find<QTableView>("jadval"), 1, 1);
  QCOMPARE(window.find<QLabel>("lblRow")->text(), QStringLiteral("1"));
  QCOMPARE(name->text(), QStringLiteral("kept"));
  QApplication::clipboard()->setText(
      QStringLiteral("CREATE TABLE note (_id INTEGER PRIMARY KEY, body TEXT);"));
  QTest::keyClick(type, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(type->currentText(), QStringLiteral("TEXT"));
  QCOMPARE(name->text(), QString());
  QCOMPARE(window.find<QLabel>("lblRow")->text(), QStringLiteral("0"));
  QTest::keyClick(name, Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(window.entries(), QStringList({"INTEGER PRIMARY KEY=_id", "TEXT=body"}));
}

// The notices box tells about the table picked; the rest of the schema gets one line of counts.
void ImportWindowTest::theNoticesBoxTellsAboutThePickedTable() {
  ImportWindow window;
  QVERIFY(window.ready);
  window.file = window.folder.filePath(QStringLiteral("shop.sql"));
  writeFile(window.file,
            "CREATE TABLE orders (id INTEGER PRIMARY KEY, placed DATE);\n"
            "CREATE TABLE customers (id INTEGER PRIMARY KEY, since DATETIME);\n"
            "CREATE TABLE android_metadata (locale TEXT);\n"
            "CREATE VIEW big AS SELECT * FROM orders;\n"
            "CREATE VIEW recent AS SELECT * FROM orders;\n"
            "CREATE VIRTUAL TABLE search USING fts5(body);\n"
            "INSERT INTO orders VALUES (1, '2024-01-01');\n");
  window.table = 1;
  QTest::keyClick(window.find<QLineEdit>("txtName"), Qt::Key_I, Qt::ControlModifier);
  QCOMPARE(window.tableName(), QStringLiteral("customers"));
  QCOMPARE(window.boxes.size(), 1);
  QCOMPARE(window.boxes[0].text,
           QStringLiteral("The column \"since\" of type DATETIME has NUMERIC affinity; it became "
                          "TEXT.\n"
                          "Skipped in the rest of the schema: 2 views, 1 virtual table, 1 table "
                          "Android or Room keeps, 1 statement about rows or absent tables."));
}

// A file is told by its content: the window's own table file loads as Load loads it, and SQL
// text saved under a database's name is read as SQL.
void ImportWindowTest::aDroppedFileIsToldByItsContent() {
  ImportWindow window;
  QVERIFY(window.ready);
  const QString tableFile = window.folder.filePath(QStringLiteral("PERSON.txt"));
  writeFile(tableFile, "INTEGER PRIMARY KEY=id\r\nTEXT=name\r\nDECIMAL(10,2)=salary\r\n");
  dropFile(window.find<QWidget>("jadval"), tableFile);
  QTRY_COMPARE(window.tableName(), QStringLiteral("person"));
  QCOMPARE(window.entries(),
           QStringList({"INTEGER PRIMARY KEY=id", "TEXT=name", "DECIMAL(10,2)=salary"}));
  QVERIFY(window.boxes.isEmpty());

  const QString sqlAsDatabase = window.folder.filePath(QStringLiteral("app.db"));
  writeFile(sqlAsDatabase, "CREATE TABLE pet (id INTEGER PRIMARY KEY, name TEXT);\n");
  dropFile(window.find<QWidget>("jadval"), sqlAsDatabase);
  QTRY_COMPARE(window.tableName(), QStringLiteral("pet"));
  QVERIFY(window.boxes.isEmpty());
}

void ImportWindowTest::failuresAndCancelsChangeNothing() {
  ImportWindow window;
  QVERIFY(window.ready);
  const QStringList entries = window.entries();
  const QString database = window.folder.filePath(QStringLiteral("app.db"));
  makeDatabase(database, kAppSchema);
  const QString notADatabase = window.folder.filePath(QStringLiteral("picture.png"));
  writeFile(notADatabase, QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
  auto* name = window.find<QLineEdit>("txtName");

  window.file.clear();  // the file dialog is cancelled
  QTest::keyClick(name, Qt::Key_I, Qt::ControlModifier);
  window.file = database;  // the table picker is cancelled
  window.table.reset();
  QTest::keyClick(name, Qt::Key_I, Qt::ControlModifier);
  QCOMPARE(window.offered.size(), 1);
  QVERIFY(window.boxes.isEmpty());

  window.file = notADatabase;
  QTest::keyClick(name, Qt::Key_I, Qt::ControlModifier);
  QApplication::clipboard()->setText(QStringLiteral("CREATE TABLE a (x);\nDROP TABLE a;"));
  QTest::keyClick(name, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::clipboard()->setText(
      QStringLiteral("CREATE TABLE a (x);\nATTACH 'other.db' AS other;"));
  QTest::keyClick(name, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(window.boxes.size(), 3);
  for (const ShownBox& box : window.boxes) QCOMPARE(box.kind, BoxKind::Error);
  QCOMPARE(window.boxes[0].text, "Cannot import \"" + notADatabase +
                                     "\": it is neither an SQLite database nor SQL text.");
  QCOMPARE(window.boxes[1].text,
           QStringLiteral("Cannot import the clipboard: The SQL text defines no table."));
  QCOMPARE(window.boxes[2].text,
           QStringLiteral("Cannot import the clipboard: SQL line 2: ATTACH does not define a "
                          "schema; only CREATE, ALTER and DROP of tables, indexes, views and "
                          "triggers, transactions and PRAGMAs that set up a schema are run."));
  QCOMPARE(window.tableName(), QStringLiteral("before"));
  QCOMPARE(window.entries(), entries);
  QCOMPARE(name->text(), QStringLiteral("kept"));
}

}  // namespace tw

QTEST_MAIN(tw::ImportWindowTest)
#include "ImportWindowTest.moc"
