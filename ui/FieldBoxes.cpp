/*
 * Carries the field-editing operations' reads and writes to the widgets, type and name through
 * BoxText, the row's caption by plain conversion.
 */
#include "ui/FieldBoxes.h"

#include "ui/Text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tw {

// The combo box must already be editable: otherwise lineEdit() returns null, and type_ would keep
// that pointer.
FieldBoxes::FieldBoxes(QComboBox* type, QLineEdit* name, QLabel* row)
    : type_(type->lineEdit()), name_(name), nameBox_(name), row_(row) {}

std::string FieldBoxes::TypeText() const {
  return type_.get();
}
void FieldBoxes::SetTypeText(std::string_view text) {
  type_.set(text);
}
std::string FieldBoxes::NameText() const {
  return name_.get();
}
void FieldBoxes::SetNameText(std::string_view text) {
  name_.set(text);
}
void FieldBoxes::SelectAllOfName() {
  nameBox_->selectAll();
}
std::string FieldBoxes::RememberedRowText() const {
  return fromQt(row_->text());
}
void FieldBoxes::SetRememberedRowText(const std::string& text) {
  row_->setText(toQt(text));
}

}  // namespace tw
