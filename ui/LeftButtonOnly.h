#pragma once

#include <QObject>

class QWidget;

namespace tw {

// Lets only the left mouse button work a control: a press of the right or middle button on the
// check list selects no item there, and so raises no click event.
class LeftButtonOnly : public QObject {
 public:
  explicit LeftButtonOnly(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tw
