// A table with a field of a megabyte: every command writes its page, showing the long lines cut,
// and the page's copy holds every byte the command wrote; the user's click and key act on that
// text; the boxes take a megabyte typed or pasted whole; and the table saves back as it loaded.
#include "WindowTesting.h"

#include "emit/Emitters.h"
#include "model/FieldList.h"
#include "ui/OutputArea.h"
#include "ui/ShownText.h"
#include "ui/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <string>

namespace tw {

namespace {

// A megabyte of a name with characters of two and three bytes in it.
std::string megabyteName() {
  std::string name;
  while (name.size() < 1'000'000) name += "field_\xC3\xA9\xE4\xB8\xAD_";
  return name;
}

const std::string kName = megabyteName();
const QByteArray kTableFile =
    QByteArray("INTEGER PRIMARY KEY=id\r\nTEXT=") + QByteArray::fromStdString(kName) + "\r\n";

FieldList tableFields() {
  FieldList fields;
  fields.ReplaceEntries({"INTEGER PRIMARY KEY=id", "TEXT=" + kName});
  return fields;
}

Lines allOfScript(std::string_view table, const FieldList& fields) {
  return scriptLines(table, fields, ScriptItems{true, true, true, true, true});
}

struct Command {
  const char* button;
  int page;
  const char* area;
  Lines (*lines)(std::string_view table, const FieldList& fields);
};

constexpr Command kCommands[] = {
    {"btnDefineHelper", 1, "mmoDefine", defineHelperLines},
    {"btnCreateHelper", 2, "mmoCreate", createStatementLines},
    {"btnCreateModel", 3, "mmoModel", modelClassLines},
    {"btnCols", 4, "mmoCols", columnArrayLines},
    {"Button3", 5, "memSql", allOfScript},
};

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// The window with the table "long" loaded from its file, every operation checked.
struct MegabyteWindow : WindowUnderTest {
  MegabyteWindow() {
    QDir().mkpath(dataFolder());
    QFile file(tableFile());
    file.open(QIODevice::WriteOnly);
    file.write(kTableFile);
    file.close();
    find<QLineEdit>("txtTableName")->setText(QStringLiteral("long"));
    QTest::mouseClick(find<QWidget>("Button2"), Qt::LeftButton);
    auto* operations = find<QListWidget>("cbxList");
    for (int item = 0; item < operations->count(); ++item)
      operations->item(item)->setCheckState(Qt::Checked);
    pager = find<QTabWidget>("pager");
  }
  QString tableFile() const { return dataFolder() + "/LONG.txt"; }
  void clickTab(int page) {
    QTabBar* tabs = pager->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
  }
  QTabWidget* pager;
};

int longestBlock(const QTextDocument* document) {
  int longest = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    longest = std::max(longest, block.length() - 1);
  return longest;
}

}  // namespace

class MegabyteFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCommandWritesAndCopiesItsWholeText_data();
  void everyCommandWritesAndCopiesItsWholeText();
  void theBoxesTakeAMegabyteWhole();
};

void MegabyteFieldTest::everyCommandWritesAndCopiesItsWholeText_data() {
  QTest::addColumn<int>("command");
  for (int command = 0; command < static_cast<int>(std::size(kCommands)); ++command)
    QTest::newRow(kCommands[command].button) << command;
}

void MegabyteFieldTest::everyCommandWritesAndCopiesItsWholeText() {
  QFETCH(int, command);
  const Command& run = kCommands[command];
  const QString written = toQt(run.lines("long", tableFields()).text());
  MegabyteWindow window;
  QVERIFY(window.ready);
  auto* output = window.find<OutputArea>(run.area);
  const int page = run.page;

  QTest::mouseClick(window.find<QWidget>(run.button), Qt::LeftButton);
  QCOMPARE(window.pager->currentIndex(), page);
  QVERIFY(longestBlock(output->document()) <= static_cast<int>(kShownBytes) + 1);
  window.clickTab(0);
  window.clickTab(page);
  QVERIFY(QApplication::clipboard()->text() == written);

  // A click at the start of the page and a key typed there.
  QTest::mouseClick(output->viewport(), Qt::LeftButton, {}, QPoint(1, 4));
  QCOMPARE(output->textCursor().position(), 0);
  QTest::keyClick(output, Qt::Key_X);
  window.clickTab(0);
  window.clickTab(page);
  QVERIFY(QApplication::clipboard()->text() == QStringLiteral("x") + written);

  QTest::keyClick(output, Qt::Key_S, Qt::ControlModifier);
  QVERIFY(readFile(window.tableFile()) == kTableFile);
}

// Pasted into the table name, the field boxes and the grid's editor, and typed on there, a
// megabyte goes whole into the field list and into every page.
void MegabyteFieldTest::theBoxesTakeAMegabyteWhole() {
  MegabyteWindow window;
  QVERIFY(window.ready);
  clickCell(window.find<QTableView>("jadval"), 1, 1);
  auto* editor = window.find<QLineEdit>("inPlaceEditor");
  auto* tableName = window.find<QLineEdit>("txtTableName");
  auto* type = window.find<QComboBox>("cboType")->lineEdit();
  auto* name = window.find<QLineEdit>("txtName");
  const QString megabyte = toQt(kName);
  QApplication::clipboard()->setText(megabyte);
  for (QLineEdit* box : {editor, tableName, type, name}) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(box, "!");
    QCOMPARE(box->text().size(), megabyte.size() + 1);
  }
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  QTest::mouseClick(window.find<QWidget>("btnDefineHelper"), Qt::LeftButton);

  const std::string long1 = kName + "!";
  FieldList fields;
  fields.ReplaceEntries({"INTEGER PRIMARY KEY=" + long1, "TEXT=" + kName, long1 + "=" + long1});
  QVERIFY(window.find<OutputArea>("mmoDefine")->textWithCrLf() ==
          toQt(defineHelperLines(long1, fields).text()));
}

}  // namespace tw

QTEST_MAIN(tw::MegabyteFieldTest)
#include "MegabyteFieldTest.moc"
