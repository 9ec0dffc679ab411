#pragma once

#include <QFlags>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace tw {

enum class Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(Anchors, Anchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(Anchors)

// Places controls at fixed positions inside a container laid out for one size, and keeps each
// control's distance to the edges it is anchored to when the container changes size: a control
// anchored left and right widens with the container, one anchored only to the bottom moves with
// the lower edge.
class Anchoring : public QObject {
 public:
  Anchoring(QWidget* container, QSize designSize);

  // `place` is the control's geometry in the container at the design size.
  void anchor(QWidget* control, QRect place, Anchors anchors);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Anchored {
    QWidget* control;
    QRect place;
    Anchors anchors;
  };

  void reposition(const Anchored& anchored) const;

  QWidget* container_;
  QSize designSize_;
  QList<Anchored> controls_;
};

}  // namespace tw
