#include "bench/BenchWindow.h"

#include "bench/BenchFields.h"
#include "model/TableFiles.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace tw::bench {

void die(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  std::exit(1);
}

void settle() {
  QCoreApplication::processEvents();
}

void idle() {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, &QEventLoop::quit);
  loop.exec();
}

namespace {

QtMessageHandler platformHandler = nullptr;

void withoutSizeHintNotes(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (!message.contains(QLatin1String("propagateSizeHints")))
    platformHandler(type, context, message);
}

}  // namespace

void prepareApplication() {
  setUpApplication(windowIconRenditions());
  answerBoxesWith(
      [](BoxKind, const QString& text) { die("a message box asked: " + text.toStdString()); });
  platformHandler = qInstallMessageHandler(withoutSizeHintNotes);
}

Window::Window()
    : form_(QString::fromStdString(folder_.executable())),
      tabs_(child<QTabWidget>("pager")->tabBar()) {
  form_.resize(kWindowSize);
  form_.show();
  settle();
  auto* list = child<QListWidget>("cbxList");
  for (int item = 1; item < list->count(); ++item) list->item(item)->setCheckState(Qt::Checked);
}

void Window::typeTableName(std::string_view table) {
  child<QLineEdit>("txtTableName")
      ->setText(QString::fromUtf8(table.data(), static_cast<qsizetype>(table.size())));
}

void Window::click(const char* button) {
  child<QPushButton>(button)->click();
}

void Window::clickTab(int page) {
  QTest::mouseClick(tabs_, Qt::LeftButton, {}, tabs_->tabRect(page).center());
}

void Window::clickNameCell(int row) {
  auto* grid = child<QTableView>("jadval");
  const QPoint at = grid->visualRect(grid->model()->index(row - 1, 1)).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
}

void Window::load(std::string_view table) {
  typeTableName(table);
  click("Button2");
  settle();
}

void Window::holdFields(int count) {
  if (count == heldFields_)
    return;
  plainWrite(folder_.file(kTableName), tableFileText(fieldEntries(count)));
  load(kTableName);
  heldFields_ = count;
  if (gridRows() != count)
    die("the grid shows " + std::to_string(gridRows()) + " rows for " + std::to_string(count));
}

int Window::gridRows() {
  return child<QTableView>("jadval")->model()->rowCount();
}

}  // namespace tw::bench
