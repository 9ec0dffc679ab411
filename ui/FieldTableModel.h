#pragma once

#include "model/FieldList.h"

#include <QAbstractTableModel>

namespace tw {

// The field list as Qt's item views see it: model row r is grid row r + 1, the title row is the
// horizontal header. It copies nothing: every read goes to the list, so the view asks only for
// the cells it draws, and a cell gives only the part of its text that can be seen (shownText).
// The list raises no signals; whoever changed it announces the change here.
class FieldTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Beside the cell's text: whether it shows only the start of it (a bool).
  static constexpr int kShowsOnlyStartRole = Qt::UserRole;

  explicit FieldTableModel(FieldList& fields, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // Rows were added or removed.
  void announceRowsChanged();
  // The same rows, some of them with other texts.
  void announceTextsChanged();

 private:
  FieldList& fields_;
};

}  // namespace tw
