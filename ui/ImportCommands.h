#pragma once

#include "schema/SchemaImport.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace tw {

// The window's imports: Ctrl+I asks for a database, an SQL file or a table file (told apart by
// their content), a file dropped anywhere on the window is imported at once, and Ctrl+Shift+I
// reads a CREATE TABLE statement from the clipboard. With several tables a short list asks which
// one; `apply` then puts the table into the window, and what the import noticed about it is
// shown once in an information box, with one line of counts for the rest of the schema. A
// failure shows the error box and changes nothing.
class ImportCommands : public QObject {
 public:
  using Apply = std::function<void(const ImportedTable& table)>;
  ImportCommands(QWidget* window, QWidget* grid, Apply apply);

  void importFile();
  void importClipboard();
  void importDropped(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void finish(const ImportedSchema& schema);

  QWidget* window_;
  Apply apply_;
};

}  // namespace tw
