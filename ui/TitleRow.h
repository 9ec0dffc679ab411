#pragma once

#include <QHeaderView>

namespace tw {

// The grid's title row. Qt measures a header section in bold, in case it is drawn highlighted;
// the grid never highlights one, so its sections are measured in the font they are drawn in. The
// bold font is then never loaded, which kept the window's first frame waiting for a font that
// nothing draws.
class TitleRow : public QHeaderView {
  Q_OBJECT

 public:
  explicit TitleRow(QWidget* grid);

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override;
};

}  // namespace tw
