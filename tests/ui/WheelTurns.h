#pragma once

#include <QApplication>
#include <QPlainTextEdit>
#include <QWheelEvent>

namespace tw {

// Turns the wheel over the edit's text, a notch down at a time. Each turn is drawn before the
// next, as on a screen: the edit lays out the lines it draws, and where the view moves next
// depends on it.
inline void turnTheWheel(QPlainTextEdit* edit, int turns, Qt::KeyboardModifiers modifiers = {}) {
  for (int turn = 0; turn < turns; ++turn) {
    QWheelEvent wheel(QPointF(5, 5), edit->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit->viewport(), &wheel);
    QApplication::processEvents();
  }
}

}  // namespace tw
