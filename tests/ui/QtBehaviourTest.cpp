// What the output areas take from how Qt's text edit works inside rather than from its documented
// contract (OutputArea.h names each), checked on a stock QPlainTextEdit: a Qt release that works
// otherwise fails here, not silently in the window.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace tw {

namespace {

// Two stock edits on a shown page, the first with the focus, Tab moving it on.
struct TwoEdits {
  TwoEdits() {
    auto* layout = new QVBoxLayout(&page);
    for (QPlainTextEdit* edit : {&first, &second}) {
      edit->setTabChangesFocus(true);
      layout->addWidget(edit);
    }
    page.resize(400, 300);
    page.show();
    ready = QTest::qWaitForWindowExposed(&page);
    first.setFocus();
  }
  QWidget page;
  QPlainTextEdit first;
  QPlainTextEdit second;
  bool ready = false;
};

}  // namespace

class QtBehaviourTest : public QObject {
  Q_OBJECT

 private slots:
  void theStandardMenuNamesItsEdits();
  void aFontChangeSetsTheDocumentsFont();
  void tabWithoutCtrlOrAltMovesTheFocus();
  void whatAKeyTypes_data();
  void whatAKeyTypes();
  void aCopyGivesFourFormats();
};

// SafePasteEdit finds the menu's Paste, Cut and Delete by these names.
void QtBehaviourTest::theStandardMenuNamesItsEdits() {
  QPlainTextEdit edit(QStringLiteral("text"));
  edit.selectAll();
  std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  for (const char* name : {"edit-paste", "edit-cut", "edit-delete"})
    QVERIFY2(menu->findChild<QAction*>(QLatin1String(name)) != nullptr, name);
}

// Which OutputArea::changeEvent holds back until the area is first shown or written.
void QtBehaviourTest::aFontChangeSetsTheDocumentsFont() {
  QPlainTextEdit edit;
  QFont font = edit.font();
  font.setPixelSize(31);
  edit.setFont(font);
  QCOMPARE(edit.document()->defaultFont().pixelSize(), 31);
}

// movesTheFocus in OutputArea.cpp.
void QtBehaviourTest::tabWithoutCtrlOrAltMovesTheFocus() {
  TwoEdits edits;
  QVERIFY(edits.ready);
  QTest::keyClick(&edits.first, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), &edits.second);
  QTest::keyClick(&edits.second, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), &edits.first);
  QTest::keyClick(&edits.first, Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(QApplication::focusWidget(), &edits.first);
  QCOMPARE(edits.first.toPlainText(), QString());
}

// typesItsText in OutputArea.cpp.
void QtBehaviourTest::whatAKeyTypes_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("types");
  const int ctrl = Qt::ControlModifier;
  QTest::newRow("a letter") << int(Qt::Key_A) << 0 << "a" << true;
  QTest::newRow("Ctrl+Shift and a letter")
      << int(Qt::Key_A) << int(ctrl | Qt::ShiftModifier) << "A" << false;
  QTest::newRow("Ctrl+Alt, as AltGr")
      << int(Qt::Key_A) << int(ctrl | Qt::AltModifier) << "@" << true;
  QTest::newRow("a joiner with Ctrl") << 0 << ctrl << QString(QChar(0x200D)) << true;
  QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << QString(QChar(0x1B)) << false;
}

void QtBehaviourTest::whatAKeyTypes() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);
  QFETCH(bool, types);
  QPlainTextEdit edit;
  QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
  QApplication::sendEvent(&edit, &press);
  QCOMPARE(edit.toPlainText(), types ? text : QString());
}

// SelectionToTheEndData gives the same formats and the same plain text.
void QtBehaviourTest::aCopyGivesFourFormats() {
  QPlainTextEdit edit(QString::fromUtf8("a\u00A0b\u2028c\nd"));
  edit.selectAll();
  edit.copy();
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a b\nc\nd"));
  QStringList formats = QApplication::clipboard()->mimeData()->formats();
  formats.sort();
  QCOMPARE(formats, QStringList({"application/vnd.oasis.opendocument.text", "text/html",
                                 "text/markdown", "text/plain"}));
}

}  // namespace tw

QTEST_MAIN(tw::QtBehaviourTest)
#include "QtBehaviourTest.moc"
