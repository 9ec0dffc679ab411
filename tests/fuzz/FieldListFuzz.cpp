// Drives a FieldList through a sequence of operations decoded from the input, with a click handler
// that reads the current row as row selection does. Only tw::Failure may escape an operation, and
// after every step the rows, the current row and the removal flag must be consistent and every
// field row must be readable.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "model/Failure.h"
#include "model/FieldList.h"

namespace {

constexpr int kMaxSteps = 64;
constexpr std::size_t kMaxTextLength = 8;
constexpr std::size_t kMaxLines = 5;

enum Operation : std::uint8_t {
  kAddField,
  kSetCellText,
  kRequestCell,
  kMoveCurrentRow,
  kRemoveRow,
  kEditCellInPlace,
  kCancelInPlace,
  kLoadInPlaceEditor,
  kReplaceEntries,
  kCellText,
  kOperationCount
};

// Reads the input front to back; past its end every byte reads 0.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool AtEnd() const { return position_ >= size_; }
  std::uint8_t Byte() { return AtEnd() ? 0 : data_[position_++]; }

  int Column() { return Byte() & 1; }

  // Mostly rows from -4 to 11, around the rows a short list has; sometimes a far one.
  int Row() {
    static constexpr int kFarRows[] = {INT_MIN, INT_MIN + 1, -1000, 1000, INT_MAX - 1, INT_MAX};
    const std::uint8_t byte = Byte();
    if (byte >= 0xF0)
      return kFarRows[(byte - 0xF0) % std::size(kFarRows)];
    return byte % 16 - 4;
  }

  // A length byte, then that many bytes taken as they are.
  std::string Text() {
    const std::size_t wanted = Byte() % (kMaxTextLength + 1);
    const std::size_t length = std::min(wanted, size_ - position_);
    std::string text(reinterpret_cast<const char*>(data_ + position_), length);
    position_ += length;
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

void require(bool holds, const char* what) {
  if (holds)
    return;
  std::fprintf(stderr, "field list: %s\n", what);
  __builtin_trap();
}

void run(tw::FieldList& fields, Input& input) {
  switch (input.Byte() % kOperationCount) {
    case kAddField: {
      const std::string type = input.Text();
      fields.AddField(type, input.Text());
      break;
    }
    case kSetCellText: {
      const int column = input.Column();
      const int row = input.Row();
      fields.SetCellText(column, row, input.Text());
      break;
    }
    case kRequestCell: {
      const int column = input.Column();
      fields.RequestCell(column, input.Row());
      break;
    }
    case kMoveCurrentRow:
      fields.MoveCurrentRow(input.Row());
      break;
    case kRemoveRow:
      fields.RemoveRow(input.Row());
      break;
    case kEditCellInPlace:
      fields.EditCellInPlace(input.Text());
      break;
    case kCancelInPlace:
      fields.CancelInPlace();
      break;
    case kLoadInPlaceEditor:
      fields.LoadInPlaceEditor();
      break;
    case kReplaceEntries: {
      std::vector<std::string> lines(input.Byte() % (kMaxLines + 1));
      for (std::string& line : lines) line = input.Text();
      fields.ReplaceEntries(std::move(lines));
      break;
    }
    case kCellText: {
      const int column = input.Column();
      fields.CellText(column, input.Row());
      break;
    }
  }
}

void checkConsistent(const tw::FieldList& fields) {
  require(fields.RowCount() == std::max(fields.EntryCount() + 1, 2),
          "RowCount is not max(EntryCount + 1, 2)");
  require(fields.CurrentRow() >= 1 && fields.CurrentRow() <= fields.RowCount() - 1,
          "CurrentRow lies outside the field rows");
  require(!fields.Removing(), "the removal flag stayed set");
  for (int row = 1; row < fields.RowCount(); ++row) {
    try {
      fields.CellText(0, row);
      fields.CellText(1, row);
    } catch (...) {
      require(false, "a field row cannot be read");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  tw::FieldList fields;
  fields.SetOnClick([&fields] {
    const int row = fields.CurrentRow();
    fields.CellText(0, row);
    fields.CellText(1, row);
  });

  for (int step = 0; step < kMaxSteps && !input.AtEnd(); ++step) {
    try {
      run(fields, input);
    } catch (const tw::Failure&) {
      // The program's own failure: the window shows it and goes on.
    } catch (...) {
      require(false, "an operation raised something other than tw::Failure");
    }
    checkConsistent(fields);
  }
  return 0;
}
