#include "ui/ImportDialogs.h"

#include "ui/Dialogs.h"

#include <QFileDialog>
#include <QInputDialog>

namespace tw {

namespace {

ImportAnswers& importAnswers() {
  static ImportAnswers answers;
  return answers;
}

}  // namespace

void answerImportDialogsWith(ImportAnswers answers) {
  importAnswers() = std::move(answers);
}

QString askSchemaFile(QWidget* parent) {
  if (importAnswers().file)
    return importAnswers().file();
  return QFileDialog::getOpenFileName(
      parent, QStringLiteral("Import a table"), QString(),
      QStringLiteral("SQLite databases, SQL and table files (*.db *.db3 *.sqlite *.sqlite3 *.sql "
                     "*.txt);;"
                     "SQLite databases (*.db *.db3 *.sqlite *.sqlite3);;"
                     "SQL files (*.sql);;"
                     "Table files (*.txt);;"
                     "All files (*)"));
}

std::optional<int> askTable(QWidget* parent, const QStringList& tables) {
  if (importAnswers().table)
    return importAnswers().table(tables);
  QInputDialog dialog(parent);
  dialog.setWindowTitle(QString::fromLatin1(kApplicationTitle));
  dialog.setLabelText(QStringLiteral("Table to import:"));
  dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
  dialog.setComboBoxItems(tables);
  dialog.setTextValue(tables.front());
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  const int chosen = tables.indexOf(dialog.textValue());
  return chosen < 0 ? std::nullopt : std::optional<int>(chosen);
}

}  // namespace tw
