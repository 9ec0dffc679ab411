#include "ui/TypeCompletion.h"

#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace tw {

namespace {

bool typesCharacter(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return false;
  const QString text = key.text();
  return !text.isEmpty() && text.front().isPrint();
}

// setEditable(true) builds the list the items pop up in, and a completer over the items for its
// line edit, which has none. This box is given a line edit that comes with a completer of no
// model instead, so that neither is built before the window's first frame: the list is built when
// it first pops up, and the box looks and pops up as one that setEditable made. Without any
// completer the box also matches its items case-sensitively when editing ends, so it leaves
// "text" alone instead of turning it into "TEXT".
QLineEdit* makeEditable(QComboBox* box) {
  auto* edit = new QLineEdit;
  edit->setCompleter(new QCompleter(edit));
  box->setLineEdit(edit);
  box->setCompleter(nullptr);
  return edit;
}

}  // namespace

TypeCompletion::TypeCompletion(QComboBox* box) : QObject(box), box_(box), edit_(makeEditable(box)) {
  // The box keeps the focus and hands its keys to its line edit.
  box->installEventFilter(this);
  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (std::exchange(typing_, false))
      complete(text);
  });
}

bool TypeCompletion::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == box_ || watched == edit_))
    typing_ = typesCharacter(*static_cast<QKeyEvent*>(event));
  return false;
}

// Only a text typed up to its end is completed: a character typed in the middle stays alone.
void TypeCompletion::complete(const QString& typed) {
  if (edit_->cursorPosition() != typed.size())
    return;
  for (int i = 0; i < box_->count(); ++i) {
    const QString item = box_->itemText(i);
    if (!item.startsWith(typed, Qt::CaseInsensitive))
      continue;
    if (item.size() > typed.size()) {
      edit_->setText(typed + item.mid(typed.size()));
      edit_->setSelection(typed.size(), item.size() - typed.size());
    }
    return;
  }
}

}  // namespace tw
