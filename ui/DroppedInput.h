#pragma once

#include <functional>

class QEvent;
class QWidget;

namespace tw {

// Keeps the input events that `drop` picks from ever reaching `control`.
void dropInput(QWidget* control, std::function<bool(const QEvent&)> drop);

// The mouse wheel: over the row of tabs it would switch pages, which the user does by clicking a
// tab, by the arrow keys on the tabs, and by Ctrl+Tab and Ctrl+Shift+Tab.
bool isWheel(const QEvent& event);

// A press, release or double click of the right or middle button: on the check list it would
// select an item, and so raise the list's click event, which only the left button does.
bool isOtherThanLeftButton(const QEvent& event);

}  // namespace tw
