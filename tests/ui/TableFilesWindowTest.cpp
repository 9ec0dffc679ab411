// Save and Load from the window: the table file in the Data folder beside the program, the
// messages of Save, and a failure shown in the error box.
#include "WindowTesting.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>

namespace tw {

namespace {

// Fills in a small table through the window's own controls, clicks Button1 to save or Button2 to
// load, and then checks the file on disk, the entries in the grid and the boxes that the window
// collected. PersonWindow supplies the starting table but no folder, so a test that needs one
// makes it with mkpath before it clicks. writeFile and readFile prepare and inspect the files
// without going through the window. Since boxes gathers messages over the life of a window, a test
// that looks at a second action clears it first.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A failed open marks the test as failed but returns from this helper alone; the calling test
  // runs on.
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// The table person with the fields id and name.
struct PersonWindow : WindowUnderTest {
  // The blanks and the mixed case in the table name are deliberate: the file is still expected as
  // PERSON.txt. Each pass fills both inputs before the click that adds them as one entry, giving
  // "INTEGER PRIMARY KEY=id" and then "TEXT=name".
  PersonWindow() {
    find<QLineEdit>("txtTableName")->setText(QStringLiteral(" Person "));
    auto* type = find<QComboBox>("cboType");
    auto* name = find<QLineEdit>("txtName");
    for (const auto& [fieldType, fieldName] :
         {std::pair{"INTEGER PRIMARY KEY", "id"}, std::pair{"TEXT", "name"}}) {
      type->setEditText(QString::fromLatin1(fieldType));
      name->setText(QString::fromLatin1(fieldName));
      QTest::mouseClick(find<QWidget>("btnSave"), Qt::LeftButton);
    }
  }
  QString tableFile() const { return dataFolder() + "/PERSON.txt"; }
};

}  // namespace

class TableFilesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void saveCreatesTheFolderAndReportsEachStep();
  void saveIntoTheFolderReportsTheFile();
  void loadReplacesTheFieldsAndShowsNothing();
  void loadOfAShorterTableSelectsTheNewLastRow();
  void loadWithoutTableNameOrFileDoesNothing();
  void failureShowsInTheErrorBox();
  void fileSizeLimitShowsTheErrorBoxAndTheWindowStays();
};

void TableFilesWindowTest::saveCreatesTheFolderAndReportsEachStep() {
  PersonWindow window;
  QVERIFY(window.ready);
  QTest::mouseClick(window.find<QWidget>("Button1"), Qt::LeftButton);
  // Without a Data folder the save reports twice, the folder first and then the file. The wording
  // for the file has a colon here, unlike the message when the folder already exists.
  QCOMPARE(window.boxes.size(), 2);
  QCOMPARE(window.boxes[0].kind, BoxKind::Information);
  QCOMPARE(window.boxes[0].text, "Directory Created at : " + window.dataFolder());
  QCOMPARE(window.boxes[1].kind, BoxKind::Information);
  QCOMPARE(window.boxes[1].text, "Table save as : " + window.tableFile());
  QCOMPARE(readFile(window.tableFile()), QByteArray("INTEGER PRIMARY KEY=id\r\n"
                                                    "TEXT=name\r\n"));
}

void TableFilesWindowTest::saveIntoTheFolderReportsTheFile() {
  PersonWindow window;
  QVERIFY(window.ready);
  QVERIFY(QDir().mkpath(window.dataFolder()));
  QTest::mouseClick(window.find<QWidget>("Button1"), Qt::LeftButton);
  QCOMPARE(window.boxes.size(), 1);
  QCOMPARE(window.boxes[0].text, "Table save as " + window.tableFile());
  // The first line takes 24 bytes and the second 11, each with its CRLF, which makes 35.
  QCOMPARE(readFile(window.tableFile()).size(), 35);
  // Trimming and upper case apply to the file name; the input keeps what was typed.
  QCOMPARE(window.find<QLineEdit>("txtTableName")->text(), QStringLiteral(" Person "));
  QCOMPARE(window.find<QLabel>("lblRow")->text(), QStringLiteral("0"));
}

void TableFilesWindowTest::loadReplacesTheFieldsAndShowsNothing() {
  PersonWindow window;
  QVERIFY(window.ready);
  QVERIFY(QDir().mkpath(window.dataFolder()));
  // One line ends with LF, one with CR and one with CRLF, and each must count as a line end. The
  // line without an equals sign becomes an entry with an empty type and the whole line as its
  // name.
  writeFile(window.tableFile(), "REAL=price\nBLOB=picture\rno equals sign\r\n");
  QTest::mouseClick(window.find<QWidget>("Button2"), Qt::LeftButton);
  QCOMPARE(entriesShown(window.find<QTableView>("jadval")),
           QStringList({"REAL=price", "BLOB=picture", "=no equals sign"}));
  QVERIFY(window.boxes.isEmpty());
  QCOMPARE(window.find<QLineEdit>("txtName")->text(), QStringLiteral("name"));
}

void TableFilesWindowTest::loadOfAShorterTableSelectsTheNewLastRow() {
  PersonWindow window;
  QVERIFY(window.ready);
  auto* name = window.find<QLineEdit>("txtName");
  for (const char* field : {"c", "d", "e"}) {
    name->setText(QString::fromLatin1(field));
    QTest::mouseClick(window.find<QWidget>("btnSave"), Qt::LeftButton);
  }
  auto* grid = window.find<QTableView>("jadval");
  // Two fields from the constructor and three from the loop make five, so this picks the last. The
  // file written below holds two, which leaves the selection past the end unless loading moves it.
  clickCell(grid, 5, 1);
  QVERIFY(QDir().mkpath(window.dataFolder()));
  writeFile(window.tableFile(), "REAL=a\r\nBLOB=b\r\n");

  QTest::mouseClick(window.find<QWidget>("Button2"), Qt::LeftButton);
  QCOMPARE(entriesShown(grid), QStringList({"REAL=a", "BLOB=b"}));
  // The model counts rows from 0 and the label from 1, so index 1 goes with "2". The inputs have
  // to follow the selection to that row.
  QCOMPARE(grid->currentIndex().row() + 1, 2);
  QCOMPARE(window.find<QLabel>("lblRow")->text(), QStringLiteral("2"));
  QCOMPARE(window.find<QComboBox>("cboType")->currentText(), QStringLiteral("BLOB"));
  QCOMPARE(name->text(), QStringLiteral("b"));
}

void TableFilesWindowTest::loadWithoutTableNameOrFileDoesNothing() {
  PersonWindow window;
  QVERIFY(window.ready);
  const QStringList entries = entriesShown(window.find<QTableView>("jadval"));
  auto* table = window.find<QLineEdit>("txtTableName");
  QTest::mouseClick(window.find<QWidget>("Button2"), Qt::LeftButton);  // no Data folder
  QVERIFY(QDir().mkpath(window.dataFolder()));
  QTest::mouseClick(window.find<QWidget>("Button2"), Qt::LeftButton);  // no PERSON.txt
  // Each step supplies what the click before it lacked, so every click meets one new obstacle. Had
  // the last click loaded this file, REAL=a would show in the grid.
  writeFile(window.tableFile(), "REAL=a\r\n");
  table->clear();
  QTest::mouseClick(window.find<QWidget>("Button2"), Qt::LeftButton);  // no table name
  QCOMPARE(entriesShown(window.find<QTableView>("jadval")), entries);
  QVERIFY(window.boxes.isEmpty());
}

void TableFilesWindowTest::failureShowsInTheErrorBox() {
  PersonWindow window;
  QVERIFY(window.ready);
  writeFile(window.dataFolder(), "a file where the folder should be");
  QTest::mouseClick(window.find<QWidget>("Button1"), Qt::LeftButton);
  QCOMPARE(window.boxes.size(), 1);
  QCOMPARE(window.boxes[0].kind, BoxKind::Error);
  QCOMPARE(window.boxes[0].text, QStringLiteral("I/O error 17."));
  QCOMPARE(readFile(window.dataFolder()), QByteArray("a file where the folder should be"));

  // The inputs still hold the last field, so this click adds a third entry and shows that the
  // window works on after the failure.
  window.boxes.clear();
  QTest::mouseClick(window.find<QWidget>("btnSave"), Qt::LeftButton);
  QCOMPARE(entriesShown(window.find<QTableView>("jadval")).size(), 3);
  QVERIFY(window.boxes.isEmpty());
}

// The limit's signal keeps its default action, which would end the program: the save must
// fail with a box instead.
void TableFilesWindowTest::fileSizeLimitShowsTheErrorBoxAndTheWindowStays() {
  PersonWindow window;
  QVERIFY(window.ready);
  QVERIFY(QDir().mkpath(window.dataFolder()));
  writeFile(window.tableFile(), "TEXT=old\r\n");
  const auto previous = std::signal(SIGXFSZ, SIG_DFL);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit lowered = saved;
  // Four bytes are fewer than the first line needs, so the save cannot complete. Only the soft
  // limit drops; the hard one stays, which lets the process raise the soft limit again.
  lowered.rlim_cur = 4;
  setrlimit(RLIMIT_FSIZE, &lowered);
  QTest::mouseClick(window.find<QWidget>("Button1"), Qt::LeftButton);
  // The limit holds for the whole process, so it is restored before the comparisons, which leave
  // the function when they fail.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  QCOMPARE(window.boxes.size(), 1);
  QCOMPARE(window.boxes[0].kind, BoxKind::Error);
  QCOMPARE(window.boxes[0].text, QStringLiteral("Stream write error."));
  QCOMPARE(readFile(window.tableFile()), QByteArray("TEXT=old\r\n"));
  // Hidden entries are listed too, so a partly written file left beside the old one would be
  // noticed.
  QCOMPARE(
      QDir(window.dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
      QStringList{"PERSON.txt"});
  QVERIFY(window.form->isVisible());
}

}  // namespace tw

QTEST_MAIN(tw::TableFilesWindowTest)
#include "TableFilesWindowTest.moc"
