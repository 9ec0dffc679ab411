/*
 * Has the style size each header section from its title in the header's own font.
 */
#include "ui/TitleRow.h"

#include <QStyleOptionHeader>

namespace tw {

TitleRow::TitleRow(QWidget* grid) : QHeaderView(Qt::Horizontal, grid) {}

QSize TitleRow::sectionSizeFromContents(int logicalIndex) const {
  // Polishing can change the font, so it comes before initStyleOption reads it.
  ensurePolished();
  QStyleOptionHeader option;
  initStyleOption(&option);
  option.section = logicalIndex;
  option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
  return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

}  // namespace tw
