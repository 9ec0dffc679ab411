/*
 * Carries out the field-editing operations between the input boxes and the field list. A click
 * remembers the row as text and fills the boxes; Edit and Delete later act on that remembered row,
 * while Add does not use it.
 */
#include "model/FieldEditing.h"

#include <charconv>

namespace tw {

int rememberedRow(const FieldInputs& inputs) {
  const std::string text = inputs.RememberedRowText();
  int row = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), row);
  // The whole text must be a number: "12x", an empty text and a value too large for int all give
  // 0.
  return error == std::errc() && end == text.data() + text.size() ? row : 0;
}

void jadvalClick(FieldList& fields, FieldInputs& inputs) {
  const int row = fields.CurrentRow();
  inputs.SetRememberedRowText(std::to_string(row));
  // Straight from the entry: a name of megabytes is copied once, into the box.
  const FieldList::Cells cells = fields.RowCells(row);
  inputs.SetTypeText(cells.type);
  inputs.SetNameText(cells.name);
}

void addExecute(FieldList& fields, FieldInputs& inputs) {
  fields.AddField(inputs.TypeText(), inputs.NameText());
  inputs.SelectAllOfName();
}

void editExecute(FieldList& fields, FieldInputs& inputs) {
  const int row = rememberedRow(inputs);
  // Field rows start at 1, so 0 means that no row is remembered; a negative number is refused as
  // well.
  if (row <= 0)
    return;
  // Column 0 holds the type and column 1 the name.
  fields.SetCellText(0, row, inputs.TypeText());
  fields.SetCellText(1, row, inputs.NameText());
  inputs.SelectAllOfName();
}

void deleteExecute(FieldList& fields, FieldInputs& inputs) {
  const int row = rememberedRow(inputs);
  if (row <= 0)
    return;
  fields.RemoveRow(row);
}

}  // namespace tw
