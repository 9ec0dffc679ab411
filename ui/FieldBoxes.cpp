#include "ui/FieldBoxes.h"

#include "ui/Text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tw {

std::string FieldBoxes::TypeText() const {
  return fromQt(type_->currentText());
}
void FieldBoxes::SetTypeText(const std::string& text) {
  type_->setEditText(toQt(text));
}
std::string FieldBoxes::NameText() const {
  return fromQt(name_->text());
}
void FieldBoxes::SetNameText(const std::string& text) {
  name_->setText(toQt(text));
}
void FieldBoxes::SelectAllOfName() {
  name_->selectAll();
}
std::string FieldBoxes::RememberedRowText() const {
  return fromQt(row_->text());
}
void FieldBoxes::SetRememberedRowText(const std::string& text) {
  row_->setText(toQt(text));
}

}  // namespace tw
