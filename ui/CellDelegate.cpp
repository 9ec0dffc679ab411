/*
 * Sizes a cell that shows only its text's start from a character count, and leaves the others to
 * Qt's measurement.
 */
#include "ui/CellDelegate.h"

#include "ui/FieldTableModel.h"

#include <QApplication>
#include <QStyle>

namespace tw {

QSize CellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (!index.data(FieldTableModel::kShowsOnlyStartRole).toBool())
    return QStyledItemDelegate::sizeHint(option, index);
  const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
  // With a focus margin of 2, ten characters averaging 7 pixels give 70 + 2 * (2 + 1) = 76.
  const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option) + 1);
  const auto characters = static_cast<int>(index.data().toString().size());
  return {option.fontMetrics.averageCharWidth() * characters + margins,
          option.fontMetrics.height()};
}

}  // namespace tw
