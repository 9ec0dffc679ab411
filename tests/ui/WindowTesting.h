#pragma once

#include "ui/Dialogs.h"
#include "ui/frmMain.h"

#include <QAbstractItemModel>
#include <QList>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace tw {

// A message box that a handler opened, answered with "OK" instead of being shown.
struct ShownBox {
  BoxKind kind;
  QString text;
};

// A fresh window, shown and active as at start-up, keeping its table files in a folder of its
// own. The boxes it opens are recorded.
class WindowUnderTest {
 public:
  WindowUnderTest() {
    answerBoxesWith([this](BoxKind kind, const QString& text) { boxes.append({kind, text}); });
    form = std::make_unique<TForm1>(folder.filePath(QStringLiteral("tablewright")));
    form->show();
    ready = QTest::qWaitForWindowActive(form.get());
  }
  ~WindowUnderTest() { answerBoxesWith(nullptr); }

  template <class Control>
  Control* find(const char* name) const {
    auto* control = form->findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr)
      qFatal("the window has no %s", name);
    return control;
  }

  QString dataFolder() const { return folder.filePath(QStringLiteral("Data")); }

  QTemporaryDir folder;
  std::unique_ptr<TForm1> form;
  bool ready = false;
  QList<ShownBox> boxes;
};

// The field entries as the grid shows them, type "=" name; an empty list shows one blank row.
inline QStringList entriesShown(const QTableView* grid) {
  QStringList entries;
  const QAbstractItemModel* model = grid->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    entries << model->index(row, 0).data().toString() + "=" +
                   model->index(row, 1).data().toString();
  }
  return entries;
}

// A press of the left button on a cell of the grid, delivered to whatever lies there, the
// in-place editor included. Rows are the grid's: 1 is the first field row.
inline void clickCell(QTableView* grid, int row, int column) {
  const QPoint point = grid->visualRect(grid->model()->index(row - 1, column)).center();
  QWidget* target = grid->viewport()->childAt(point);
  if (target == nullptr)
    target = grid->viewport();
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid->viewport(), point));
}

}  // namespace tw
