#include "model/FieldEditing.h"

#include "model/Failure.h"
#include "model/FieldList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using Entries = std::vector<std::string>;

// The two boxes and the remembered row as plain values. Like a line edit, the name box loses its
// selection when its text is set.
struct PlainInputs : FieldInputs {
  std::string type = "TEXT";
  std::string name;
  bool nameSelected = false;
  std::string remembered = "0";

  std::string TypeText() const override { return type; }
  void SetTypeText(std::string_view text) override { type = text; }
  std::string NameText() const override { return name; }
  void SetNameText(std::string_view text) override {
    name = text;
    nameSelected = false;
  }
  void SelectAllOfName() override { nameSelected = true; }
  std::string RememberedRowText() const override { return remembered; }
  void SetRememberedRowText(const std::string& text) override { remembered = text; }

  void typeInto(const std::string& typeText, const std::string& nameText) {
    type = typeText;
    SetNameText(nameText);
  }
};

// A fresh window: one blank entry, remembered row 0, and row selection on every click.
class FieldEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fields.SetOnClick([this] {
      ++clicks;
      jadvalClick(fields, inputs);
    });
  }

  // A press on the name cell of another row, as the grid raises it.
  void clickName(int row) {
    fields.RequestCell(1, row);
    fields.RaiseClick();
  }

  // The failure text of an operation, empty when it succeeds.
  template <typename Operation>
  static std::string failureOf(Operation operation) {
    try {
      operation();
    } catch (const Failure& failure) {
      return failure.what();
    }
    return {};
  }

  FieldList fields;
  PlainInputs inputs;
  int clicks = 0;
};

TEST_F(FieldEditingTest, FirstFieldsThenDeletingDownToEmptyList) {
  enum Op { kNone, kAdd, kEdit, kDelete, kClickName2 };
  struct Step {
    const char* what;
    Op op;
    const char* typed[2];  // type and name typed into the boxes first; none when null
    Entries entries;
    int rowCount;
    int currentRow;
    int clicks;
    const char* remembered;
    const char* typeBox;
    const char* nameBox;
    bool nameSelected;
    const char* failure = "";
  };
  const char* const key = "INTEGER PRIMARY KEY";
  const char* const outOfBounds0 = "List index out of bounds (0)";
  const Entries one = {"INTEGER PRIMARY KEY=id"};
  const Entries two = {"INTEGER PRIMARY KEY=id", "TEXT=name"};
  const Step steps[] = {
      {"start", kNone, {}, {""}, 2, 1, 0, "0", "TEXT", "", false},
      {"Add fills the blank row", kAdd, {key, "id"}, one, 2, 1, 0, "0", key, "id", true},
      {"Add appends", kAdd, {"TEXT", "name"}, two, 3, 1, 0, "0", "TEXT", "name", true},
      {"Edit, nothing remembered", kEdit, {}, two, 3, 1, 0, "0", "TEXT", "name", true},
      {"Delete, nothing remembered", kDelete, {}, two, 3, 1, 0, "0", "TEXT", "name", true},
      {"click on the name of row 2", kClickName2, {}, two, 3, 2, 1, "2", "TEXT", "name", false},
      {"Delete of the last row", kDelete, {}, one, 2, 1, 1, "1", key, "id", false},
      {"Delete of the only entry", kDelete, {}, {}, 2, 1, 0, "1", key, "id", false},
      {"Delete, empty list", kDelete, {}, {}, 2, 1, 0, "1", key, "id", false, outOfBounds0},
      {"Edit in the empty list", kEdit, {}, one, 2, 1, 0, "1", key, "id", true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.typed[0])
      inputs.typeInto(step.typed[0], step.typed[1]);
    clicks = 0;
    const std::string failure = failureOf([&] {
      switch (step.op) {
        case kNone:
          break;
        case kAdd:
          addExecute(fields, inputs);
          break;
        case kEdit:
          editExecute(fields, inputs);
          break;
        case kDelete:
          deleteExecute(fields, inputs);
          break;
        case kClickName2:
          clickName(2);
          break;
      }
    });
    EXPECT_EQ(failure, step.failure);
    EXPECT_EQ(fields.EntryLines(), step.entries);
    EXPECT_EQ(fields.RowCount(), step.rowCount);
    EXPECT_EQ(fields.CurrentRow(), step.currentRow);
    EXPECT_EQ(clicks, step.clicks);
    EXPECT_EQ(inputs.remembered, step.remembered);
    EXPECT_EQ(inputs.type, step.typeBox);
    EXPECT_EQ(inputs.name, step.nameBox);
    EXPECT_EQ(inputs.nameSelected, step.nameSelected);
  }
}

// Deleting a row that is not the last leaves the remembered row on the entry that moved up.
class DeleteMiddleRowTest : public FieldEditingTest {
 protected:
  void SetUp() override {
    FieldEditingTest::SetUp();
    fields.ReplaceEntries({"a", "b", "c"});
    clickName(2);
    deleteExecute(fields, inputs);
  }
};

TEST_F(DeleteMiddleRowTest, KeepsRowNumberAndBoxes) {
  EXPECT_EQ(fields.EntryLines(), (Entries{"a", "c"}));
  EXPECT_EQ(fields.CurrentRow(), 2);
  EXPECT_EQ(inputs.remembered, "2");
  EXPECT_EQ(inputs.name, "b");
}

TEST_F(DeleteMiddleRowTest, EditThenWritesIntoNextEntry) {
  editExecute(fields, inputs);
  EXPECT_EQ(fields.EntryLines(), (Entries{"a", "=b"}));
}

TEST_F(DeleteMiddleRowTest, SecondDeleteSelectsRowAboveAndRemovesNextEntry) {
  deleteExecute(fields, inputs);
  EXPECT_EQ(fields.EntryLines(), Entries{"a"});
  EXPECT_EQ(fields.CurrentRow(), 1);
  EXPECT_EQ(inputs.remembered, "1");
  EXPECT_EQ(inputs.name, "a");
}

// A load that clamps the current row silently leaves the remembered row past the new list.
class LoadBelowRememberedRowTest : public FieldEditingTest {
 protected:
  void SetUp() override {
    FieldEditingTest::SetUp();
    fields.ReplaceEntries({"a", "b", "c"});
    clickName(3);
    clicks = 0;
    fields.ReplaceEntries({"x=1", "y=2"});
  }
};

TEST_F(LoadBelowRememberedRowTest, EditFailsOnRowPastList) {
  EXPECT_EQ(fields.CurrentRow(), 2);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(inputs.remembered, "3");
  EXPECT_EQ(failureOf([&] { editExecute(fields, inputs); }), "List index out of bounds (2)");
  EXPECT_EQ(fields.EntryLines(), (Entries{"x=1", "y=2"}));
  EXPECT_FALSE(inputs.nameSelected);
}

TEST_F(LoadBelowRememberedRowTest, DeleteSelectsRowAboveThenFails) {
  EXPECT_EQ(failureOf([&] { deleteExecute(fields, inputs); }), "List index out of bounds (2)");
  EXPECT_EQ(fields.EntryLines(), (Entries{"x=1", "y=2"}));
  EXPECT_EQ(fields.CurrentRow(), 1);
  EXPECT_EQ(inputs.remembered, "1");
  EXPECT_EQ(inputs.type, "x");
  EXPECT_EQ(inputs.name, "1");
}

// Edit with both boxes empty blanks the clicked row; a click on another row's name removes it.
TEST_F(FieldEditingTest, ClickElsewhereRemovesBlankCurrentRow) {
  struct Case {
    const char* what;
    int blankRow;
    int clickedRow;
    Entries entries;
    int landsOn;
    const char* nameBox;
    int clicks;  // row selection inside the request, then the one after the press
  } const cases[] = {
      {"click above", 3, 1, {"a", "b"}, 1, "a", 2},
      {"click below selects the clicked entry, one row higher", 1, 3, {"b", "c"}, 2, "c", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fields.ReplaceEntries({"a", "b", "c"});
    clickName(c.blankRow);
    inputs.typeInto("", "");
    editExecute(fields, inputs);
    ASSERT_TRUE(fields.CurrentRowIsBlank());
    clicks = 0;
    clickName(c.clickedRow);
    EXPECT_EQ(fields.EntryLines(), c.entries);
    EXPECT_EQ(fields.RowCount(), 3);
    EXPECT_EQ(fields.CurrentRow(), c.landsOn);
    EXPECT_EQ(inputs.remembered, std::to_string(c.landsOn));
    EXPECT_EQ(inputs.name, c.nameBox);
    EXPECT_EQ(clicks, c.clicks);
  }
}

// With the current cell in the type column the move of a shrinking load is refused, so row
// selection reads a row without an entry and fails; the rows still follow the new entries.
TEST_F(FieldEditingTest, LoadInTypeColumnFailsInRowSelectionButSettlesRows) {
  fields.ReplaceEntries({"a", "b", "c", "d", ""});
  clickName(5);
  fields.RequestCell(0, 3);
  ASSERT_EQ(fields.CurrentColumn(), 0);
  ASSERT_EQ(fields.CurrentRow(), 3);

  EXPECT_EQ(failureOf([&] { fields.ReplaceEntries({"x=1"}); }), "List index out of bounds (2)");
  EXPECT_EQ(fields.EntryLines(), Entries{"x=1"});
  EXPECT_EQ(fields.RowCount(), 2);
  EXPECT_EQ(fields.CurrentRow(), 1);
  EXPECT_EQ(inputs.remembered, "3");
}

}  // namespace
}  // namespace tw
