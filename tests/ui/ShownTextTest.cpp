// What a cell shows of its text: all of it up to 4,096 bytes, else its start, cut before the first
// character that does not fit whole, and "…".
#include "ui/ShownText.h"

#include <QtTest>

#include <string>

namespace tw {

class ShownTextTest : public QObject {
  Q_OBJECT

 private slots:
  void cutsOnlyPastTheLimitAndBeforeACharacter_data();
  void cutsOnlyPastTheLimitAndBeforeACharacter();
};

void ShownTextTest::cutsOnlyPastTheLimitAndBeforeACharacter_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("shown");
  const QByteArray a4094(4094, 'a');
  const QString ellipsis(QChar(0x2026));
  QTest::newRow("4,096 bytes") << a4094 + "aa" << QString(a4094 + "aa");
  QTest::newRow("4,097 bytes") << a4094 + "aaa" << QString(a4094 + "aa") + ellipsis;
  QTest::newRow("ends with a two-byte character") << a4094 + "\xC3\xA9" << QString(a4094) + "é";
  QTest::newRow("two-byte character across the limit")
      << a4094 + "a\xC3\xA9" << QString(a4094 + "a") + ellipsis;
  QTest::newRow("four-byte character across the limit")
      << a4094 + "\xF0\x9F\x98\x80" << QString(a4094) + ellipsis;
  QTest::newRow("continuation bytes without a start")
      << QByteArray(5000, '\x80') << QString::fromUtf8(QByteArray(4093, '\x80')) + ellipsis;
}

void ShownTextTest::cutsOnlyPastTheLimitAndBeforeACharacter() {
  QFETCH(QByteArray, text);
  QFETCH(QString, shown);
  QCOMPARE(shownText(std::string_view(text.constData(), text.size())), shown);
  QCOMPARE(showsOnlyStart(std::string_view(text.constData(), text.size())), text.size() > 4096);
}

}  // namespace tw

QTEST_MAIN(tw::ShownTextTest)
#include "ShownTextTest.moc"
