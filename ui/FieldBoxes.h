#pragma once

#include "model/FieldEditing.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace tw {

// The field-editing operations' view of the window: the type box, the name box and the hidden
// label whose caption is the remembered row.
class FieldBoxes : public FieldInputs {
 public:
  FieldBoxes(QComboBox* type, QLineEdit* name, QLabel* row) : type_(type), name_(name), row_(row) {}

  std::string TypeText() const override;
  void SetTypeText(const std::string& text) override;
  std::string NameText() const override;
  void SetNameText(const std::string& text) override;
  void SelectAllOfName() override;
  std::string RememberedRowText() const override;
  void SetRememberedRowText(const std::string& text) override;

 private:
  QComboBox* type_;
  QLineEdit* name_;
  QLabel* row_;
};

}  // namespace tw
