#include "ui/FieldTableModel.h"

#include "ui/ShownText.h"
#include "ui/Text.h"

namespace tw {

FieldTableModel::FieldTableModel(FieldList& fields, QObject* parent)
    : QAbstractTableModel(parent), fields_(fields) {}

int FieldTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : fields_.RowCount() - 1;
}

int FieldTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant FieldTableModel::data(const QModelIndex& index, int role) const {
  // A view that has not yet been told of a removal may still ask for a row that is gone.
  if ((role != Qt::DisplayRole && role != kShowsOnlyStartRole) || !index.isValid() ||
      index.row() >= rowCount()) {
    return {};
  }
  const std::string_view cell = fields_.CellView(index.column(), index.row() + 1);
  if (role == kShowsOnlyStartRole)
    return showsOnlyStart(cell);
  return shownText(cell);
}

QVariant FieldTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 1) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return toQt(fields_.CellText(section, 0));
}

void FieldTableModel::announceRowsChanged() {
  beginResetModel();
  endResetModel();
}

void FieldTableModel::announceTextsChanged() {
  emit dataChanged(index(0, 0), index(rowCount() - 1, 1), {Qt::DisplayRole});
}

}  // namespace tw
