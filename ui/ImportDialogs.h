#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace tw {

// The two questions of an import. With answers set, each question is handed to its answer
// instead of being shown, so tests never block on a dialog.
struct ImportAnswers {
  std::function<QString()> file;                                // empty: cancelled
  std::function<std::optional<int>(const QStringList&)> table;  // nothing: cancelled
};
void answerImportDialogsWith(ImportAnswers answers);

// The file to import, from a file dialog filtered to SQLite databases and SQL files; empty when
// the user cancels.
QString askSchemaFile(QWidget* parent);

// Which of the tables to import, by its index; nothing when the user cancels.
std::optional<int> askTable(QWidget* parent, const QStringList& tables);

}  // namespace tw
