#pragma once

#include <QStyledItemDelegate>

namespace tw {

// Draws the grid's cells as Qt does, but sizes a cell that shows only the start of its text by
// the count of its characters instead of laying them out: fitting a column to the contents of a
// thousand such cells (a double click on its border) took most of a second.
class CellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tw
