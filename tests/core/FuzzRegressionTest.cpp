// Inputs on which the fuzz targets of tests/fuzz once failed, kept as plain cases.
#include <gtest/gtest.h>

#include "java/JavaFiles.h"
#include "model/Failure.h"
#include "model/FieldList.h"
#include "project/ProjectDescription.h"
#include "schema/SchemaImport.h"

#include <string>
#include <string_view>

namespace tw {
namespace {

// With the current cell in the type column, a load of fewer entries cannot move the current row
// up: the move is refused, and the click it raises reads the old row, which has lost its entry.
// The rows must follow the new entries all the same.
TEST(FuzzRegressionTest, ShorterLoadWhileTheCurrentCellIsInTheTypeColumn) {
  FieldList fields;
  fields.SetOnClick([&fields] {  // reads the current row as row selection does
    fields.CellText(0, fields.CurrentRow());
    fields.CellText(1, fields.CurrentRow());
  });
  fields.ReplaceEntries({"a", "b", "c", ""});
  fields.MoveCurrentRow(4);
  fields.RequestCell(0, 3);  // leaves the blank row upwards, into the type column
  ASSERT_EQ(fields.CurrentColumn(), 0);
  ASSERT_EQ(fields.CurrentRow(), 3);

  try {
    fields.ReplaceEntries({"x"});
    FAIL() << "the click on the vanished row did not fail";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), "List index out of bounds (2)");
  }
  EXPECT_EQ(fields.EntryCount(), 1);
  EXPECT_EQ(fields.RowCount(), 2);
  EXPECT_EQ(fields.CurrentRow(), 1);
  EXPECT_FALSE(fields.Removing());
  EXPECT_EQ(fields.CellText(1, 1), "x");
}

// A refused statement is named by its first word, which must be read within the text: the text
// need not end in a NUL byte.
TEST(FuzzRegressionTest, ARefusalReadsNothingPastTheText) {
  const std::string buffer = "VACUUMED";
  try {
    importSqlText(std::string_view(buffer).substr(0, 6));
    FAIL() << "VACUUM was run";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(),
                 "SQL line 1: VACUUM does not define a schema; only CREATE, ALTER and DROP of "
                 "tables, indexes, views and triggers, transactions and PRAGMAs that set up a "
                 "schema are run");
  }
}

// A table's name went into the comments of its classes as it stood: a line break or "*/" in
// it broke the file. Now only escaped literals hold it.
TEST(FuzzRegressionTest, ATableNameWithALineBreakAndACommentEnd) {
  std::vector<ProjectWarning> warnings;
  const ProjectSource source =
      sourceOfDataTables({{"a\r*/b", {"INTEGER PRIMARY KEY=id"}, "table.txt", {}, {}}}, warnings);
  const ProjectDescription project =
      describeProject(source, {"app.db", std::nullopt, {}}, warnings);
  for (const ProjectFile& file : javaFiles(project, "com.example.app")) {
    SCOPED_TRACE(file.path);
    EXPECT_EQ(file.text.find('\r'), std::string::npos);
    // Every "*/" ends a comment, but the one in the name's escaped literal.
    for (std::size_t end = file.text.find("*/"); end != std::string::npos;
         end = file.text.find("*/", end + 2))
      EXPECT_TRUE(file.text.compare(end - 1, 1, " ") == 0 ||
                  file.text.compare(end - 5, 8, "a\\015*/b") == 0)
          << file.text.substr(end - 20, 40);
  }
}

}  // namespace
}  // namespace tw
