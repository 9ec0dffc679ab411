#pragma once

#include "emit/Lines.h"
#include "model/FieldList.h"
#include "ui/FieldBoxes.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QTabWidget;

namespace tw {

class FieldGrid;
class OutputArea;
struct ImportedTable;

// The text of the type box at start-up.
inline constexpr char kStartingType[] = "TEXT";

// The program's one window. It owns every control and with them all the state there is: the
// table name, the field inputs, the field list behind the grid, the remembered row, the checks
// of the operation list and the five output areas. Its handlers run each event to its end; a
// failure is shown in the error box and the window goes on.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Table files are kept in the folder "Data" beside `executablePath`.
  explicit TForm1(QString executablePath = QCoreApplication::applicationFilePath(),
                  QWidget* parent = nullptr);
  ~TForm1() override;

  std::string Sql2Android(std::string_view sqliteType) const;
  std::string FirstCapWord(std::string_view text) const;
  // The methods of "Script"; each appends its lines at the end of memSql.
  void CreateInsert();
  void CreateFindAll();
  void CreateFind();
  void CreateDelete();
  void CreateUpdate();

  void jadvalClick();
  void FormShow();
  void btnDefineHelperClick();
  void btnCreateHelperClick();
  void btnCreateModelClick();
  void btnColsClick();
  void Button3Click();
  void addExecute();
  void editExecute();
  void deleteExecute();
  void openExecute();
  void saveExecute();
  void cbxListClick();
  void pagerChange();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  using Emitter = Lines (*)(std::string_view tableName, const FieldList& fields);

  // The stored layout: the controls with their places, texts and bindings.
  void buildToolsPanel();
  void buildPages();
  void buildTablePage();
  void buildActions();
  void setTabOrder();

  std::string tableName() const;
  void selectPage(int index);
  void showCommand(int page, OutputArea* area, Emitter emitter);
  void appendToScript(Emitter emitter);
  void importTable(const ImportedTable& table);
  template <class Change>
  void changeFields(Change&& change);

  QString executablePath_;
  FieldList fields_;  // the rows of jadval

  QSplitter* Splitter1;
  QGroupBox* GroupBox1;
  QLabel* Label1;
  QLineEdit* txtTableName;
  QPushButton* btnDefineHelper;
  QPushButton* btnCreateHelper;
  QPushButton* btnCreateModel;
  QPushButton* btnCols;
  QPushButton* Button3;
  QListWidget* cbxList;
  QPushButton* Button1;
  QPushButton* Button2;
  QTabWidget* pager;
  QWidget* TabSheet1;
  QWidget* tabDefine;
  QWidget* tabCreate;
  QWidget* tabModel;
  QWidget* tabCols;
  QWidget* tabSql;
  QWidget* TabSheet2;
  QGroupBox* GroupBox3;
  QLabel* Label2;
  QLabel* Label3;
  QComboBox* cboType;
  QLineEdit* txtName;
  QPushButton* btnSave;
  QPushButton* btnEsit;
  QPushButton* btnDelete;
  QLabel* lblRow;
  FieldGrid* jadval;
  OutputArea* mmoDefine;
  OutputArea* mmoCreate;
  OutputArea* mmoModel;
  OutputArea* mmoCols;
  OutputArea* memSql;
  QObject* ActionList1;
  QAction* add;
  QAction* edit;
  QAction* delete_;
  QAction* open;
  QAction* save;

  std::unique_ptr<FieldBoxes> fieldBoxes_;
};

}  // namespace tw
