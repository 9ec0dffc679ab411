#pragma once

#include <QString>
#include <QWidget>

namespace tw::bench {

// The cheapest view that shows an output page's lines as an output area does: it holds the text
// as it is and, when painted, lays out with QTextLayout only the lines from the top that fit,
// each wrapped to the width, in the areas' font and margin. It has no caret, selection or
// editing; it is a floor, not a control.
class LinesView : public QWidget {
 public:
  explicit LinesView(QWidget* parent = nullptr);

  void setText(QString text);
  const QString& text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

}  // namespace tw::bench
