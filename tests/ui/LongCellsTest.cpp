// Table files with cells far longer than a cell can show: the grid and the boxes show their
// start, the editor refuses to put that start in place of the whole, and Save writes every byte
// back as it was loaded.
#include "WindowTesting.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <string>

namespace tw {

namespace {

const QChar kEllipsis(0x2026);

// 50 MB of a name with "=" and characters of two and three bytes in it; the first character past
// the shown 4,096 bytes begins at byte 4,095, so showing it whole would need 4,098.
std::string fiftyMegabyteName() {
  std::string name;
  name.reserve(50'000'000);
  while (name.size() < 50'000'000) name += "field=name \xC3\xA9 ";
  name.resize(50'000'000);
  name.replace(4095, 3, "\xE4\xB8\xAD");
  return name;
}

// The 10 KB name of field i of the large table: its number, then a filler of its own.
std::string tenKilobyteName(int i) {
  std::string name = std::to_string(i) + ":";
  name.resize(10'240, static_cast<char>('a' + i % 26));
  return name;
}

// A window with its Data folder and the table "long" in it.
struct LongWindow : WindowUnderTest {
  LongWindow() {
    QDir().mkpath(dataFolder());
    find<QLineEdit>("txtTableName")->setText(QStringLiteral("long"));
    grid = find<QTableView>("jadval");
    editor = find<QLineEdit>("inPlaceEditor");
    name = find<QLineEdit>("txtName");
  }
  QString tableFile() const { return dataFolder() + "/LONG.txt"; }
  void load() { QTest::mouseClick(find<QWidget>("Button2"), Qt::LeftButton); }
  void save() { QTest::mouseClick(find<QWidget>("Button1"), Qt::LeftButton); }
  QString cell(int row, int column) const {
    return grid->model()->index(row - 1, column).data().toString();
  }
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  QTableView* grid;
  QLineEdit* editor;
  QLineEdit* name;
};

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

}  // namespace

class LongCellsTest : public QObject {
  Q_OBJECT

 private slots:
  void fiftyMegabyteFieldShowsItsStartAndSavesWhole();
  void changedBoxHoldsWhatItShows();
  void hundredThousandFieldsOfTenKilobytesSaveWhole();
};

void LongCellsTest::fiftyMegabyteFieldShowsItsStartAndSavesWhole() {
  LongWindow window;
  QVERIFY(window.ready);
  const std::string name = fiftyMegabyteName();
  const QByteArray bytes = QByteArray("INTEGER PRIMARY KEY=id\r\nTEXT=") +
                           QByteArray::fromStdString(name) + "\r\nREAL=price\r\n";
  QFile file(window.tableFile());
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
  file.close();
  const QString shown = QString::fromUtf8(name.data(), 4095) + kEllipsis;

  window.load();
  QCOMPARE(window.cell(2, 0), QStringLiteral("TEXT"));
  QCOMPARE(window.cell(2, 1), shown);
  QCOMPARE(window.cell(3, 1), QStringLiteral("price"));

  clickCell(window.grid, 2, 1);
  QCOMPARE(window.find<QLabel>("lblRow")->text(), QStringLiteral("2"));
  QCOMPARE(window.name->text(), shown);
  QCOMPARE(window.editor->text(), shown);
  QVERIFY(window.editor->isReadOnly());
  window.key(Qt::Key_X);  // refused: it would put the shown start in place of the whole name
  window.key(Qt::Key_Backspace);
  QCOMPARE(window.cell(2, 1), shown);

  window.key(Qt::Key_Down);
  QCOMPARE(window.name->text(), QStringLiteral("price"));
  QVERIFY(!window.editor->isReadOnly());
  window.key(Qt::Key_Up);
  QCOMPARE(window.editor->text(), shown);
  window.key(Qt::Key_Down, Qt::ControlModifier);
  window.key(Qt::Key_Up, Qt::ControlModifier);
  window.key(Qt::Key_PageDown);
  clickCell(window.grid, 2, 1);
  window.key(Qt::Key_Escape);
  QCOMPARE(window.cell(2, 1), shown);

  // Edit writes the boxes, still showing the start of the name, back as the whole name.
  QTest::keyClick(window.name, Qt::Key_E, Qt::ControlModifier);
  window.save();
  QVERIFY(readFile(window.tableFile()) == bytes);
  QCOMPARE(window.boxes.size(), 1);  // "Table save as ..."
}

void LongCellsTest::changedBoxHoldsWhatItShows() {
  LongWindow window;
  QVERIFY(window.ready);
  const std::string type(5000, 't');
  const std::string name(5000, 'n');
  QFile file(window.tableFile());
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(type + "=" + name + "\r\n"));
  file.close();
  window.load();
  clickCell(window.grid, 1, 1);
  auto* typeBox = window.find<QComboBox>("cboType");
  const QString shownType = QString(4096, 't') + kEllipsis;
  QCOMPARE(typeBox->currentText(), shownType);

  // Add appends both whole; after the user's change the name box gives what it shows.
  QTest::keyClick(window.name, Qt::Key_A, Qt::ControlModifier);
  window.name->setFocus();
  window.name->end(false);
  QTest::keyClick(window.name, Qt::Key_Backspace);
  QTest::keyClicks(window.name, "!");
  QTest::keyClick(window.name, Qt::Key_E, Qt::ControlModifier);
  window.save();
  QCOMPARE(readFile(window.tableFile()),
           QByteArray::fromStdString(type + "=" + std::string(4096, 'n') + "!\r\n" + type + "=" +
                                     name + "\r\n"));
}

// 1 GB: written, compared and read line by line, so that the test holds no copy of its own.
void LongCellsTest::hundredThousandFieldsOfTenKilobytesSaveWhole() {
  constexpr int kFields = 100'000;
  LongWindow window;
  QVERIFY(window.ready);
  {
    QFile file(window.tableFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < kFields; ++i)
      file.write(QByteArray::fromStdString("TEXT=" + tenKilobyteName(i) + "\r\n"));
  }

  window.load();
  QCOMPARE(window.grid->model()->rowCount(), kFields);
  QCOMPARE(window.cell(kFields, 1),
           QString::fromStdString(tenKilobyteName(kFields - 1).substr(0, 4096)) + kEllipsis);
  clickCell(window.grid, 1, 1);
  QVERIFY(window.editor->isReadOnly());
  window.key(Qt::Key_PageDown);
  window.key(Qt::Key_PageDown);
  window.key(Qt::Key_Down);
  window.key(Qt::Key_Down, Qt::ControlModifier);
  QCOMPARE(window.find<QLabel>("lblRow")->text(), QString::number(kFields));
  window.key(Qt::Key_PageUp);
  window.key(Qt::Key_Up, Qt::ControlModifier);
  // Fitted to its contents, the name column is still far wider than the grid shows.
  window.grid->resizeColumnToContents(1);
  QVERIFY(window.grid->columnWidth(1) > 4 * window.grid->viewport()->width());
  clickCell(window.grid, 3, 1);
  QCOMPARE(window.name->text().left(2), QStringLiteral("2:"));
  QTest::keyClick(window.name, Qt::Key_E, Qt::ControlModifier);

  window.save();
  QFile saved(window.tableFile());
  QVERIFY(saved.open(QIODevice::ReadOnly));
  for (int i = 0; i < kFields; ++i) {
    const QByteArray expected = QByteArray::fromStdString("TEXT=" + tenKilobyteName(i) + "\r\n");
    if (saved.read(expected.size()) != expected)
      QFAIL(qPrintable(QStringLiteral("field %1 changed").arg(i)));
  }
  QVERIFY(saved.atEnd());
}

}  // namespace tw

QTEST_MAIN(tw::LongCellsTest)
#include "LongCellsTest.moc"
