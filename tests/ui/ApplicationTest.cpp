// The application as the desktop sees it once main() has set it up: the icon of its windows and
// the desktop entry it names, by which the launcher and the window are matched. The installed
// program's window class and caption under X are checked by tests/install. The test starts as
// main() does, the icon decoded on the start-up thread before the application object exists.
#include "ui/Application.h"
#include "ui/StartupLoad.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QIcon>
#include <QWindow>
#include <QtTest>

namespace tw {

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void namesTheInstalledDesktopEntry();
  void windowsShowTheIconAtTheSizesBarsDraw();
};

void ApplicationTest::namesTheInstalledDesktopEntry() {
  QCOMPARE(QGuiApplication::desktopFileName() + ".desktop", QStringLiteral(TW_DESKTOP_ENTRY));
}

void ApplicationTest::windowsShowTheIconAtTheSizesBarsDraw() {
  const QList<QSize> sizes = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
  QCOMPARE(QApplication::windowIcon().availableSizes(), sizes);

  TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const QIcon shown = form.windowHandle()->icon();
  QVERIFY(!shown.isNull());
  QCOMPARE(shown.availableSizes(), sizes);
}

}  // namespace tw

int main(int argc, char** argv) {
  tw::StartupLoad early;
  QApplication app(argc, argv);
  tw::setUpApplication(early.takeWindowIcon());
  tw::ApplicationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"
