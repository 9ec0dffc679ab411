#include "model/FieldList.h"

#include "model/Failure.h"

#include <utility>

namespace tw {

namespace {

constexpr std::string_view kTitles[2] = {"Key", "Value"};

std::string joinEntry(std::string_view type, std::string_view name) {
  std::string line;
  line.reserve(type.size() + 1 + name.size());
  line.append(type).append("=").append(name);
  return line;
}

// Runs its action when the scope ends, also when a failure leaves it.
template <typename Action>
class OnScopeExit {
 public:
  explicit OnScopeExit(Action action) : action_(std::move(action)) {}
  OnScopeExit(const OnScopeExit&) = delete;
  OnScopeExit& operator=(const OnScopeExit&) = delete;
  ~OnScopeExit() { action_(); }

 private:
  Action action_;
};

}  // namespace

FieldList::FieldList() : entries_(1) {}

FieldList::Cells FieldList::RowCells(int row) const {
  if (row == 0)
    return {kTitles[0], kTitles[1]};
  if (entries_.empty())
    return {};
  const long long index = static_cast<long long>(row) - 1;
  if (index < 0 || index >= EntryCount())
    failListIndex(index);
  // The type is the text before the first "=", the name all after it; without "=" the whole
  // entry is the name.
  const std::string_view entry = entries_[index];
  const auto equals = entry.find('=');
  if (equals == std::string_view::npos)
    return {{}, entry};
  return {entry.substr(0, equals), entry.substr(equals + 1)};
}

std::string FieldList::CellText(int column, int row) const {
  return std::string(CellView(column, row));
}

std::string_view FieldList::CellView(int column, int row) const {
  const Cells cells = RowCells(row);
  return column == 0 ? cells.type : cells.name;
}

void FieldList::SetCellText(int column, int row, std::string_view text) {
  if (row < 1)
    failListIndex(static_cast<long long>(row) - 1);
  std::string line =
      column == 0 ? joinEntry(text, CellText(1, row)) : joinEntry(CellText(0, row), text);
  if (row - 1 < EntryCount()) {
    entries_[row - 1] = std::move(line);
  } else {
    entries_.push_back(std::move(line));  // only while the list is empty
  }
  adjustRows();
}

bool FieldList::CurrentRowIsBlank() const {
  if (currentRow_ - 1 >= EntryCount())
    return false;
  const std::string& entry = entries_[currentRow_ - 1];
  return entry.empty() || entry == "=";
}

void FieldList::AddField(std::string_view type, std::string_view name) {
  if (CurrentRowIsBlank()) {
    SetCellText(0, currentRow_, type);
    SetCellText(1, currentRow_, name);
    return;
  }
  entries_.push_back(joinEntry(type, name));
  adjustRows();
}

void FieldList::RemoveRow(int row) {
  if (removing_)
    return;
  removing_ = true;
  const OnScopeExit clearFlag([this] { removing_ = false; });

  // The row above is selected first, so the window shows it before the entry goes.
  if (currentRow_ >= rowCount_ - 1 && EntryCount() > 1)
    MoveCurrentRow(currentRow_ - 1);
  const long long index = static_cast<long long>(row) - 1;
  if (index < 0 || index >= EntryCount())
    failListIndex(index);
  entries_.erase(entries_.begin() + index);
  adjustRows();
}

void FieldList::MoveCurrentRow(int row) {
  if (row == currentRow_ || !isFieldRow(row))
    return;
  RequestCell(currentColumn_, row);
  RaiseClick();
}

void FieldList::RequestCell(int column, int row) {
  if (!isFieldRow(row))
    return;
  if (row != currentRow_ && EntryCount() > 0 && CurrentRowIsBlank() && !removing_) {
    const int old = currentRow_;
    RemoveRow(old);
    if (row < old) {
      currentColumn_ = column;
      currentRow_ = row;
      return;
    }
    if (row > old) {
      // The entry asked for has moved up one row.
      RequestCell(column, row - 1);
      RaiseClick();
      return;
    }
  }
  if (column == 0)
    return;
  currentColumn_ = column;
  currentRow_ = row;
}

const std::string& FieldList::LoadInPlaceEditor() {
  // Assigned in place, so loading the same long cell again reuses the memory it had.
  loadedText_.assign(CellView(currentColumn_, currentRow_));
  edited_ = false;
  return loadedText_;
}

void FieldList::EditCellInPlace(std::string_view text) {
  editedText_ = text;
  edited_ = true;
  if (currentRow_ - 1 >= EntryCount() && !text.empty()) {
    entries_.emplace_back();
    adjustRows();
  }
  if (CellText(currentColumn_, currentRow_) == text)
    return;
  if (currentColumn_ == 0 && text.find('=') != std::string_view::npos) {
    throw Failure("Key may not contain equals sign (\"=\")");
  }
  SetCellText(currentColumn_, currentRow_, text);
}

bool FieldList::CancelInPlace() {
  if (edited_ && editedText_ != loadedText_) {
    EditCellInPlace(loadedText_);
    return true;
  }
  if (CurrentRowIsBlank())
    RemoveRow(currentRow_);
  return false;
}

void FieldList::ReplaceEntries(std::vector<std::string> lines) {
  entries_ = std::move(lines);
  adjustRows();
}

void FieldList::RaiseClick() const {
  if (onClick_)
    onClick_();
}

void FieldList::adjustRows() {
  const int rows = entries_.empty() ? 2 : EntryCount() + 1;
  if (rows == rowCount_)
    return;
  // With the current cell in the type column the move below is refused, and the click it raises
  // then fails on a row without an entry; the rows must still follow the entries.
  const OnScopeExit settleRows([this, rows] {
    rowCount_ = rows;
    if (currentRow_ >= rows)
      currentRow_ = rows - 1;  // silently, without a click
  });
  if (rows < currentRow_)
    MoveCurrentRow(rows - 1);
}

}  // namespace tw
