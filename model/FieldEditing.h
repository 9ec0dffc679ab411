#pragma once

#include "model/FieldList.h"

#include <string>
#include <string_view>

namespace tw {

// What the four field-editing operations see of the window: the type box, the name box with its
// selection, and the remembered row on which Edit and Delete act (the caption of the hidden
// label lblRow, kept as decimal text).
class FieldInputs {
 public:
  virtual ~FieldInputs() = default;
  virtual std::string TypeText() const = 0;
  virtual void SetTypeText(std::string_view text) = 0;
  virtual std::string NameText() const = 0;
  virtual void SetNameText(std::string_view text) = 0;
  virtual void SelectAllOfName() = 0;
  virtual std::string RememberedRowText() const = 0;
  virtual void SetRememberedRowText(const std::string& text) = 0;
};

// The remembered row read as an integer; text that is not a number reads as 0.
int rememberedRow(const FieldInputs& inputs);

// Row selection: the handler of the grid's click event.
void jadvalClick(FieldList& fields, FieldInputs& inputs);
// Add: fills the blank current row or appends a field.
void addExecute(FieldList& fields, FieldInputs& inputs);
// Edit: writes the boxes into the remembered row.
void editExecute(FieldList& fields, FieldInputs& inputs);
// Delete: removes the remembered row.
void deleteExecute(FieldList& fields, FieldInputs& inputs);

}  // namespace tw
