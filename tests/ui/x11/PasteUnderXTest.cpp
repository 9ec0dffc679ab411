// The pastes into an output page on a real X server, where the program that owned the clipboard
// or the primary selection can end before the paste: the window stays up and the page as it was.
// Run by under-xvfb, which starts the server.
#include "../PasteRoutes.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace tw {

namespace {

constexpr char kOwnersText[] = "from another program";

enum class Leaves { Stays, Exits, Cleared };

QClipboard::Mode modeOf(PasteRoute route) {
  const bool selection = route == PasteRoute::MiddleButton || route == PasteRoute::CtrlShiftInsert;
  return selection ? QClipboard::Selection : QClipboard::Clipboard;
}

const char* selectionOption(QClipboard::Mode mode) {
  return mode == QClipboard::Selection ? "--primary" : "--clipboard";
}

// Another program holding a text on the clipboard or the primary selection, until it ends.
class OtherOwner {
 public:
  explicit OtherOwner(QClipboard::Mode mode) : mode_(mode) {
    owner_.start(QStringLiteral("xsel"), {"--nodetach", "--input", selectionOption(mode)});
    owner_.waitForStarted();
    owner_.write(kOwnersText);
    owner_.closeWriteChannel();
  }
  ~OtherOwner() {
    owner_.kill();
    owner_.waitForFinished();
  }
  bool owns() const {
    return QTest::qWaitFor(
        [this] { return QApplication::clipboard()->text(mode_) == kOwnersText; });
  }
  void leave(Leaves how) {
    if (how == Leaves::Exits) {
      owner_.kill();
      owner_.waitForFinished();
    } else if (how == Leaves::Cleared) {
      QProcess::execute(QStringLiteral("xsel"), {"--clear", selectionOption(mode_)});
    }
  }
  bool gone() const {
    return QTest::qWaitFor([this] { return QApplication::clipboard()->text(mode_).isEmpty(); });
  }

 private:
  QClipboard::Mode mode_;
  QProcess owner_;
};

}  // namespace

class PasteUnderXTest : public QObject {
  Q_OBJECT

 private slots:
  void pasteAfterTheOwnerHasLeft_data();
  void pasteAfterTheOwnerHasLeft();
};

void PasteUnderXTest::pasteAfterTheOwnerHasLeft_data() {
  QTest::addColumn<PasteRoute>("route");
  QTest::addColumn<Leaves>("leaves");
  const std::pair<const char*, PasteRoute> routes[] = {
      {"Ctrl+V", PasteRoute::CtrlV},
      {"Shift+Insert", PasteRoute::ShiftInsert},
      {"Ctrl+Shift+Insert", PasteRoute::CtrlShiftInsert},
      {"middle button", PasteRoute::MiddleButton},
      {"menu's Paste", PasteRoute::MenuPaste}};
  const std::pair<const char*, Leaves> ways[] = {
      {"owner stays", Leaves::Stays}, {"owner exits", Leaves::Exits}, {"cleared", Leaves::Cleared}};
  for (const auto& [routeName, route] : routes) {
    for (const auto& [wayName, way] : ways)
      QTest::addRow("%s, %s", routeName, wayName) << route << way;
  }
}

void PasteUnderXTest::pasteAfterTheOwnerHasLeft() {
  QFETCH(PasteRoute, route);
  QFETCH(Leaves, leaves);
  // Without a window manager no window becomes active; being shown is enough here.
  QTemporaryDir folder;
  TForm1 form(folder.filePath(QStringLiteral("tablewright")));
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.findChild<QLineEdit*>(QStringLiteral("txtTableName"))->setText(QStringLiteral("person"));
  QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("btnDefineHelper")), Qt::LeftButton);
  auto* area = form.findChild<QPlainTextEdit*>(QStringLiteral("mmoDefine"));
  const QString before = area->toPlainText();

  OtherOwner owner(modeOf(route));
  QVERIFY2(owner.owns(), "xsel (Debian package xsel) holds no text");
  owner.leave(leaves);
  if (leaves != Leaves::Stays)
    QVERIFY(owner.gone());

  pasteBy(route, area);
  QCOMPARE(area->toPlainText(), leaves == Leaves::Stays ? before + kOwnersText : before);
  QVERIFY(form.isVisible());
}

}  // namespace tw

QTEST_MAIN(tw::PasteUnderXTest)
#include "PasteUnderXTest.moc"
