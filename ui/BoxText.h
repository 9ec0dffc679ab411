#pragma once

#include <QString>

#include <string>
#include <string_view>

class QLineEdit;

namespace tw {

// The text of a line edit that may be given more than it can take: a text longer than a cell
// shows is shown as its start (shownText) and kept whole beside the box, which gives it back whole
// for as long as it shows that start unchanged. Once the user has changed what the box shows, the
// box holds what it shows. A line edit lays out and draws its whole text at every change and every
// paint, seconds for a few megabytes, and takes at most 32,767 characters anyway.
class BoxText {
 public:
  explicit BoxText(QLineEdit* box) : box_(box) {}

  void set(std::string_view text);
  std::string get() const;

 private:
  QLineEdit* box_;
  bool cut_ = false;
  QString shown_;      // what the box was given to show, when it was cut
  std::string whole_;  // the text it stands for
};

}  // namespace tw
