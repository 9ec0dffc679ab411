#include "ui/Anchoring.h"

#include <QEvent>
#include <QWidget>

namespace tw {

namespace {

// One axis of a control: where it starts and how long it is, given how much the container has
// grown along that axis since the design size.
void stretchAxis(int& start, int& length, int growth, bool nearAnchored, bool farAnchored) {
  if (nearAnchored && farAnchored)
    length += growth;
  else if (farAnchored)
    start += growth;
}

}  // namespace

Anchoring::Anchoring(QWidget* container, QSize designSize)
    : QObject(container), container_(container), designSize_(designSize) {
  container->installEventFilter(this);
}

void Anchoring::anchor(QWidget* control, QRect place, Anchors anchors) {
  controls_.append({control, place, anchors});
  reposition(controls_.last());
}

bool Anchoring::eventFilter(QObject* watched, QEvent* event) {
  if (watched == container_ && event->type() == QEvent::Resize) {
    for (const Anchored& anchored : controls_) reposition(anchored);
  }
  return false;
}

void Anchoring::reposition(const Anchored& anchored) const {
  int left = anchored.place.left();
  int top = anchored.place.top();
  int width = anchored.place.width();
  int height = anchored.place.height();
  stretchAxis(left, width, container_->width() - designSize_.width(),
              anchored.anchors.testFlag(Anchor::Left), anchored.anchors.testFlag(Anchor::Right));
  stretchAxis(top, height, container_->height() - designSize_.height(),
              anchored.anchors.testFlag(Anchor::Top), anchored.anchors.testFlag(Anchor::Bottom));
  anchored.control->setGeometry(left, top, width, height);
}

}  // namespace tw
