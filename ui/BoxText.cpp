#include "ui/BoxText.h"

#include "ui/ShownText.h"
#include "ui/Text.h"

#include <QLineEdit>

namespace tw {

void BoxText::set(std::string_view text) {
  cut_ = showsOnlyStart(text);
  shown_ = shownText(text);
  if (cut_)
    whole_.assign(text);  // in place: clicking the same long cell again reuses its memory
  else
    whole_.clear();
  box_->setText(shown_);
}

std::string BoxText::get() const {
  const QString text = box_->text();
  if (cut_ && text == shown_)
    return whole_;
  return fromQt(text);
}

}  // namespace tw
