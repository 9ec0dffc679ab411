#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

// The table being described: an ordered list of field entries, each one 8-bit line made of the
// SQLite type, "=" and the field name. It is the model behind the field grid: row 0 is the title
// row, field row r shows entry r - 1, and an empty list still shows one empty field row. The grid
// only draws this list and passes the user's pointer, wheel and key input to it.
//
// Columns are 0 (type) and 1 (name). A failure raises tw::Failure and ends the operation at that
// step; what was changed before stays.
class FieldList {
 public:
  FieldList();  // one empty entry, as a new window holds

  int EntryCount() const { return static_cast<int>(entries_.size()); }
  int RowCount() const { return rowCount_; }
  int CurrentRow() const { return currentRow_; }
  int CurrentColumn() const { return currentColumn_; }
  bool Removing() const { return removing_; }

  // The type and the name that a row shows, read by the rules of CellText, as views into its
  // entry (valid until the list changes): walking a large table copies nothing.
  struct Cells {
    std::string_view type;
    std::string_view name;
  };
  Cells RowCells(int row) const;

  std::string CellText(int column, int row) const;
  // CellText as a view into the row's entry, valid until the list changes.
  std::string_view CellView(int column, int row) const;
  void SetCellText(int column, int row, std::string_view text);
  bool CurrentRowIsBlank() const;

  void AddField(std::string_view type, std::string_view name);
  void RemoveRow(int row);
  void MoveCurrentRow(int row);
  void RequestCell(int column, int row);

  // The in-place editor over the current cell. The grid loads it whenever the editor is shown
  // over a cell; EditCellInPlace follows every change of the edited text, keystroke by keystroke.
  // CancelInPlace (Escape) returns true when it put the loaded text back: the grid then shows
  // InPlaceText() selected.
  const std::string& LoadInPlaceEditor();
  void EditCellInPlace(std::string_view text);
  bool CancelInPlace();
  const std::string& InPlaceText() const { return edited_ ? editedText_ : loadedText_; }

  const std::vector<std::string>& EntryLines() const { return entries_; }
  void ReplaceEntries(std::vector<std::string> lines);

  // The grid's click event: raised for the moves the list makes itself and by the grid for the
  // user's presses, keys and wheel steps. The window runs row selection on it.
  void SetOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
  void RaiseClick() const;

 private:
  bool isFieldRow(int row) const { return row >= 1 && row <= rowCount_ - 1; }
  void adjustRows();

  std::vector<std::string> entries_;
  int rowCount_ = 2;
  int currentRow_ = 1;
  int currentColumn_ = 1;
  bool removing_ = false;
  std::string loadedText_;
  std::string editedText_;  // once edited_: a cell may hold megabytes, not copied until edited
  bool edited_ = false;
  std::function<void()> onClick_;
};

}  // namespace tw
