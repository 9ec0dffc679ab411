#pragma once

#include <QString>
#include <QWidget>

namespace tw::bench {

// The cheapest view that shows an output page's lines as an output area does: it holds the text
// as it is and, when painted, lays out with QTextLayout only the lines from the top that fit,
// each wrapped to the width, in the areas' font and margin. Its only selection is the whole
// text, painted in the selection's colours; it has no caret or editing; it is a floor, not a
// control.
class LinesView : public QWidget {
 public:
  explicit LinesView(QWidget* parent = nullptr);

  void setText(QString text);  // not selected
  const QString& text() const { return text_; }
  void selectAll();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  bool selected_ = false;
};

}  // namespace tw::bench
