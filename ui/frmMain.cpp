#include "ui/frmMain.h"

#include "emit/Emitters.h"
#include "emit/JavaNamesAndTypes.h"
#include "model/FieldEditing.h"
#include "model/TableFiles.h"
#include "schema/SchemaImport.h"
#include "ui/Dialogs.h"
#include "ui/FieldGrid.h"
#include "ui/OutputArea.h"
#include "ui/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>

namespace tw {

namespace {

// The items of cbxList.
enum Operation { kCheckAll, kDelete, kFind, kFindAll, kInsert, kUpdate, kOperationCount };

bool isChecked(const QListWidget* list, Operation operation) {
  return list->item(operation)->checkState() == Qt::Checked;
}

}  // namespace

// The grid shows what the change left, also when it failed part-way.
template <class Change>
void TForm1::changeFields(Change&& change) {
  guarded([&] {
    const auto refresh = qScopeGuard([this] { jadval->refresh(); });
    change();
  });
}

std::string TForm1::Sql2Android(std::string_view sqliteType) const {
  return tw::Sql2Android(sqliteType);
}

std::string TForm1::FirstCapWord(std::string_view text) const {
  return tw::FirstCapWord(text);
}

void TForm1::CreateInsert() {
  appendToScript(insertMethodLines);
}
void TForm1::CreateFindAll() {
  appendToScript(findAllMethodLines);
}
void TForm1::CreateFind() {
  appendToScript(findMethodLines);
}
void TForm1::CreateDelete() {
  appendToScript(deleteMethodLines);
}
void TForm1::CreateUpdate() {
  appendToScript(updateMethodLines);
}

// Row selection runs inside whatever operation raised the grid's click event, so a failure here
// ends that operation too; the operation's own guard shows it.
void TForm1::jadvalClick() {
  tw::jadvalClick(fields_, *fieldBoxes_);
}

void TForm1::FormShow() {
  guarded([this] { selectPage(0); });
}

void TForm1::btnDefineHelperClick() {
  guarded([this] { showCommand(1, mmoDefine, defineHelperLines); });
}

void TForm1::btnCreateHelperClick() {
  guarded([this] { showCommand(2, mmoCreate, createStatementLines); });
}

void TForm1::btnCreateModelClick() {
  guarded([this] { showCommand(3, mmoModel, modelClassLines); });
}

void TForm1::btnColsClick() {
  guarded([this] { showCommand(4, mmoCols, columnArrayLines); });
}

// "Script" needs no table name and always writes its methods in the same order, whatever the
// order of the items in the list. Its page is shown before the methods are written, as the other
// commands do, which no one can see happen.
void TForm1::Button3Click() {
  guarded([this] {
    selectPage(5);
    memSql->clear();
    if (isChecked(cbxList, kInsert))
      CreateInsert();
    if (isChecked(cbxList, kUpdate))
      CreateUpdate();
    if (isChecked(cbxList, kDelete))
      CreateDelete();
    if (isChecked(cbxList, kFind))
      CreateFind();
    if (isChecked(cbxList, kFindAll))
      CreateFindAll();
  });
}

void TForm1::addExecute() {
  changeFields([this] { tw::addExecute(fields_, *fieldBoxes_); });
}

void TForm1::editExecute() {
  changeFields([this] { tw::editExecute(fields_, *fieldBoxes_); });
}

void TForm1::deleteExecute() {
  changeFields([this] { tw::deleteExecute(fields_, *fieldBoxes_); });
}

void TForm1::openExecute() {
  changeFields([this] { loadTable(fromQt(executablePath_), tableName(), fields_); });
}

// An import names the table and replaces the field list as a load does. The boxes and the
// remembered row start afresh, as at start-up: they held a field of the table before, which Edit
// would otherwise write into the new one.
void TForm1::importTable(const ImportedTable& table) {
  txtTableName->setText(toQt(table.name));
  changeFields([&] { fields_.ReplaceEntries(table.entries); });
  fieldBoxes_->SetTypeText(kStartingType);
  fieldBoxes_->SetNameText("");
  fieldBoxes_->SetRememberedRowText("0");
}

void TForm1::saveExecute() {
  guarded([this] {
    saveTable(fromQt(executablePath_), tableName(), fields_,
              [](const std::string& message) { showInformation(toQt(message)); });
  });
}

// "Check All" only ever checks: unchecking it, or any other item, changes nothing else.
void TForm1::cbxListClick() {
  guarded([this] {
    if (!isChecked(cbxList, kCheckAll))
      return;
    for (int operation = kDelete; operation < kOperationCount; ++operation)
      cbxList->item(operation)->setCheckState(Qt::Checked);
  });
}

// The user has switched to an output page: its whole text is selected and copied, ready to be
// pasted. An empty area leaves the clipboard as it was.
void TForm1::pagerChange() {
  guarded([this] {
    OutputArea* const areas[] = {nullptr, mmoDefine, mmoCreate, mmoModel, mmoCols, memSql, nullptr};
    const int page = pager->currentIndex();
    if (page < 0 || page >= static_cast<int>(std::size(areas)) || areas[page] == nullptr)
      return;
    OutputArea* area = areas[page];
    area->setFocus();
    area->selectAll();
    const QString text = area->textWithCrLf();
    if (!text.isEmpty())
      QApplication::clipboard()->setText(text);
  });
}

// Showing the window again after it was hidden selects the first page again; a window that the
// desktop restores keeps its page.
void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous())
    FormShow();
}

std::string TForm1::tableName() const {
  return fromQt(txtTableName->text());
}

// A switch made by the program: the page is shown but nothing is selected or copied.
void TForm1::selectPage(int index) {
  const QSignalBlocker programSwitch(pager);
  pager->setCurrentIndex(index);
}

// The course of "Define", "Create", "Model" and "Columns": nothing without a table name, else
// the command's page shows the command's text in place of what the area held.
void TForm1::showCommand(int page, OutputArea* area, Emitter emitter) {
  const std::string table = tableName();
  if (!hasTableName(table))
    return;
  selectPage(page);
  area->clear();
  area->appendLines(emitter(table, fields_));
}

void TForm1::appendToScript(Emitter emitter) {
  memSql->appendLines(emitter(tableName(), fields_));
}

}  // namespace tw
