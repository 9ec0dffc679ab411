// emit against the window: for a table of tables, loaded into the window from the same Data
// folder that emit reads, each command's page holds exactly the bytes that emit writes.
#include "../ui/WindowTesting.h"

#include "cli/Cli.h"
#include "ui/OutputArea.h"
#include "ui/Text.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <sstream>
#include <string>
#include <vector>

namespace tw {

namespace {

std::string emitted(const std::string& table, const QString& data, const std::string& what,
                    const std::string& methods = "") {
  std::vector<std::string> args = {"emit",       "--table", table, "--data",
                                   fromQt(data), "--what",  what};
  if (!methods.empty())
    args.insert(args.end(), {"--methods", methods});
  std::ostringstream out;
  std::ostringstream err;
  if (runCli(args, out, err) != 0)
    qWarning("emit failed: %s", err.str().c_str());
  return out.str();
}

std::string pageText(const WindowUnderTest& window, const char* area) {
  return fromQt(window.find<OutputArea>(area)->textWithCrLf());
}

}  // namespace

class EmitMatchesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPageHoldsWhatEmitWrites_data();
  void everyPageHoldsWhatEmitWrites();
};

void EmitMatchesWindowTest::everyPageHoldsWhatEmitWrites_data() {
  QTest::addColumn<QString>("table");
  QTest::addColumn<QByteArray>("file");
  QTest::newRow("worked example") << "person"
                                  << QByteArray(
                                         "INTEGER PRIMARY KEY=id\r\nTEXT=name\r\nREAL=Price\r\n");
  QTest::newRow("no fields") << "empty" << QByteArray();
  QTest::newRow("blanks around names")
      << " OrderItem " << QByteArray("INTEGER PRIMARY KEY= id \r\nTEXT=unitPrice\r\n");
  QTest::newRow("types the box lacks")
      << "book" << QByteArray("VARCHAR(20)=title\r\n REAL=price\r\ntext=isbn\r\n");
  QTest::newRow("text key") << "country" << QByteArray("TEXT=code\r\nTEXT=name\r\n");
  QTest::newRow("key not named id, parcel name")
      << "tag" << QByteArray("INTEGER PRIMARY KEY AUTOINCREMENT=tag_key\r\nTEXT=in\r\n");
  // The pages show its lines cut, and hold them whole.
  QTest::newRow("a field of a megabyte")
      << "long"
      << "INTEGER PRIMARY KEY=id\r\nTEXT=" + QByteArray(1'000'000, 'n') + "\r\n";
}

void EmitMatchesWindowTest::everyPageHoldsWhatEmitWrites() {
  QFETCH(QString, table);
  QFETCH(QByteArray, file);
  WindowUnderTest window;
  QVERIFY(window.ready);
  QVERIFY(QDir().mkpath(window.dataFolder()));
  QFile tableFile(window.dataFolder() + "/" + table.trimmed().toUpper() + ".txt");
  QVERIFY(tableFile.open(QIODevice::WriteOnly));
  tableFile.write(file);
  tableFile.close();
  window.find<QLineEdit>("txtTableName")->setText(table);
  window.form->openExecute();
  const std::string name = fromQt(table);

  window.form->btnDefineHelperClick();
  window.form->btnCreateHelperClick();
  window.form->btnCreateModelClick();
  window.form->btnColsClick();
  QCOMPARE(pageText(window, "mmoDefine"), emitted(name, window.dataFolder(), "define"));
  QCOMPARE(pageText(window, "mmoCreate"), emitted(name, window.dataFolder(), "create"));
  QCOMPARE(pageText(window, "mmoModel"), emitted(name, window.dataFolder(), "model"));
  QCOMPARE(pageText(window, "mmoCols"), emitted(name, window.dataFolder(), "columns"));

  // "Insert" and "Find all", then every item: the window's own order, whatever the list's.
  QListWidget* operations = window.find<QListWidget>("cbxList");
  operations->item(3)->setCheckState(Qt::Checked);
  operations->item(4)->setCheckState(Qt::Checked);
  window.form->Button3Click();
  QCOMPARE(pageText(window, "memSql"),
           emitted(name, window.dataFolder(), "script", "findall,insert"));
  for (int item = 1; item <= 5; ++item) operations->item(item)->setCheckState(Qt::Checked);
  window.form->Button3Click();
  QCOMPARE(pageText(window, "memSql"), emitted(name, window.dataFolder(), "script"));
}

}  // namespace tw

QTEST_MAIN(tw::EmitMatchesWindowTest)
#include "EmitMatchesWindowTest.moc"
