#pragma once

#include <QLineEdit>

#include <limits>

namespace tw {

// A line edit cuts what is typed or pasted beyond 32,767 characters, its default limit, without
// a word. The window's line edits take a text of any length instead and keep it whole: a name of
// a megabyte is pasted, generated or a mistake, and in each case the user's to keep or change.
inline void takeAnyLength(QLineEdit* edit) {
  edit->setMaxLength(std::numeric_limits<int>::max());
}

}  // namespace tw
