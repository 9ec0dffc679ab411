#include "model/FieldList.h"

#include "model/Failure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using Entries = std::vector<std::string>;

// A list whose click notifications are counted.
class FieldListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fields.SetOnClick([this] { ++clicks; });
  }

  FieldList fields;
  int clicks = 0;
};

TEST_F(FieldListTest, ReadsTypeBeforeFirstEqualsAndNameAfterIt) {
  fields.ReplaceEntries({"TEXT=a=b", "abc", "", "="});
  struct Case {
    int row;
    const char* type;
    const char* name;
  } const cases[] = {
      {0, "Key", "Value"}, {1, "TEXT", "a=b"}, {2, "", "abc"}, {3, "", ""}, {4, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(fields.CellText(0, c.row), c.type);
    EXPECT_EQ(fields.CellText(1, c.row), c.name);
  }
  EXPECT_THROW(fields.CellText(1, 5), Failure);
}

TEST_F(FieldListTest, EmptyListShowsOneEmptyRow) {
  fields.ReplaceEntries({});
  EXPECT_EQ(fields.RowCount(), 2);
  EXPECT_EQ(fields.CellText(0, 1), "");
  EXPECT_EQ(fields.CellText(1, 1), "");
  EXPECT_FALSE(fields.CurrentRowIsBlank());
}

// Appending keeps the line whole; filling a blank row writes cell by cell, and the name write
// re-reads the type as the text before its first "=".
TEST_F(FieldListTest, TypeHoldingEqualsSurvivesOnlyAppending) {
  struct Case {
    const char* what;
    Entries before;
    Entries after;
  } const cases[] = {
      {"fill the blank current row", {"="}, {"A=x"}},
      {"append below a field", {"T=y"}, {"T=y", "A=B=x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fields.ReplaceEntries(c.before);
    fields.AddField("A=B", "x");
    EXPECT_EQ(fields.EntryLines(), c.after);
  }
  EXPECT_EQ(fields.CellText(0, 2), "A");
  EXPECT_EQ(fields.CellText(1, 2), "B=x");

  fields.SetCellText(0, 1, "A=B");
  fields.SetCellText(1, 1, "x");
  EXPECT_EQ(fields.EntryLines()[0], "A=x");
}

TEST_F(FieldListTest, EditingAndLoadingRaiseNoClick) {
  fields.AddField("INTEGER", "id");
  fields.AddField("TEXT", "name");
  fields.SetCellText(0, 2, "REAL");
  fields.LoadInPlaceEditor();
  fields.EditCellInPlace("ident");
  fields.ReplaceEntries({"a", "b", "c"});
  fields.ReplaceEntries({"a", "b"});  // the current row 1 still exists
  fields.ReplaceEntries({});
  fields.LoadInPlaceEditor();
  fields.EditCellInPlace("x");
  EXPECT_EQ(fields.EntryLines(), Entries{"=x"});
  EXPECT_EQ(clicks, 0);
}

// The rows are adjusted once per load: only a current row past the new last row is moved with a
// click, and a current row exactly one past it is clamped silently.
TEST_F(FieldListTest, LoadMovesCurrentRowToNewLastRow) {
  struct Case {
    int currentRow;
    int clicks;
    int landsOn;
  } const cases[] = {{5, 1, 2}, {4, 1, 2}, {3, 0, 2}, {2, 0, 2}, {1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.currentRow);
    fields.ReplaceEntries({"a", "b", "c", "d", "e"});
    fields.RequestCell(1, c.currentRow);
    clicks = 0;
    fields.ReplaceEntries({"x", "y"});
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(fields.CurrentRow(), c.landsOn);
    EXPECT_EQ(fields.RowCount(), 3);
  }
}

TEST_F(FieldListTest, FailedRemovalClearsRemovalFlag) {
  fields.ReplaceEntries({"a", "b"});
  try {
    fields.RemoveRow(5);
    FAIL() << "removal of a row without an entry succeeded";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), "List index out of bounds (4)");
  }
  EXPECT_FALSE(fields.Removing());
  EXPECT_EQ(fields.EntryLines(), (Entries{"a", "b"}));
}

TEST_F(FieldListTest, EscapeRestoresChangedTextElseRemovesBlankRow) {
  fields.ReplaceEntries({"abc", "="});
  fields.LoadInPlaceEditor();
  fields.EditCellInPlace("abc");
  EXPECT_EQ(fields.EntryLines()[0], "abc");  // the cell reads the same: nothing is written
  fields.EditCellInPlace("ab");
  EXPECT_EQ(fields.EntryLines()[0], "=ab");
  EXPECT_TRUE(fields.CancelInPlace());
  EXPECT_EQ(fields.EntryLines()[0], "=abc");
  EXPECT_EQ(fields.InPlaceText(), "abc");
  EXPECT_FALSE(fields.CancelInPlace());  // not blank: nothing is removed
  EXPECT_EQ(fields.EntryCount(), 2);

  fields.RequestCell(1, 2);
  fields.LoadInPlaceEditor();
  EXPECT_FALSE(fields.CancelInPlace());
  EXPECT_EQ(fields.EntryLines(), Entries{"=abc"});
  EXPECT_EQ(fields.CurrentRow(), 1);
  EXPECT_EQ(clicks, 1);  // the move up from the last row
}

// Leaving a blank row upwards with a request for the type column is the one way into it.
TEST_F(FieldListTest, TypeColumnRefusesEqualsAndOtherTypeRequests) {
  fields.ReplaceEntries({"a=1", "b=2", ""});
  fields.RequestCell(1, 3);
  fields.RequestCell(0, 1);
  ASSERT_EQ(fields.EntryLines(), (Entries{"a=1", "b=2"}));
  ASSERT_EQ(fields.CurrentColumn(), 0);
  ASSERT_EQ(fields.CurrentRow(), 1);

  fields.LoadInPlaceEditor();
  try {
    fields.EditCellInPlace("A=B");
    FAIL() << "a type holding \"=\" was accepted";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), "Key may not contain equals sign (\"=\")");
  }
  EXPECT_EQ(fields.EntryLines()[0], "a=1");
  EXPECT_EQ(fields.InPlaceText(), "A=B");
  fields.EditCellInPlace("A");
  EXPECT_EQ(fields.EntryLines()[0], "A=1");

  clicks = 0;
  fields.RequestCell(0, 2);
  fields.MoveCurrentRow(2);
  EXPECT_EQ(fields.CurrentRow(), 1);
  EXPECT_EQ(clicks, 1);  // a refused move still notifies
  fields.RequestCell(1, 2);
  EXPECT_EQ(fields.CurrentRow(), 2);
  EXPECT_EQ(fields.CurrentColumn(), 1);
}

}  // namespace
}  // namespace tw
