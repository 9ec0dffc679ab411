#pragma once

#include "model/FieldEditing.h"
#include "ui/BoxText.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace tw {

// The field-editing operations' view of the window: the type box, the name box and the hidden
// label whose caption is the remembered row. A type or name too long for a box shows its start
// there and is still read back whole (BoxText).
class FieldBoxes : public FieldInputs {
 public:
  FieldBoxes(QComboBox* type, QLineEdit* name, QLabel* row);

  std::string TypeText() const override;
  void SetTypeText(std::string_view text) override;
  std::string NameText() const override;
  void SetNameText(std::string_view text) override;
  void SelectAllOfName() override;
  std::string RememberedRowText() const override;
  void SetRememberedRowText(const std::string& text) override;

 private:
  BoxText type_;
  BoxText name_;
  QLineEdit* nameBox_;
  QLabel* row_;
};

}  // namespace tw
