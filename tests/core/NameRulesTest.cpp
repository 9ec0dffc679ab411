#include "schema/NameRules.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace tw {
namespace {

using P = NameProblem;

struct Case {
  std::string_view name;
  NamePlace place;
  std::vector<NameProblem> problems;
};

// The problems come in the order of the enumeration, so each front end can word the first that
// concerns it; a name that is fine has none.
TEST(NameRules, EachProblemOfANameIsFoundWhereItStands) {
  const NamePlace column = NamePlace::Column;
  const NamePlace table = NamePlace::Table;
  const Case cases[] = {
      {"first_name", column, {}},
      {"Größe", column, {}},  // Java takes letters of any script
      {"first name", column, {P::NotJavaIdentifier}},
      {"2nd", column, {P::NotJavaIdentifier}},
      {"", column, {P::NotJavaIdentifier}},
      {"Class", column, {P::JavaKeyword}},  // the member is written in lower case
      {"_", column, {P::JavaKeyword}},
      {"null", column, {P::JavaKeyword, P::SqliteRefusesBare}},
      {"$price", column, {P::ParameterSign}},
      {"$ price", column, {P::NotJavaIdentifier, P::ParameterSign}},
      {"key", column, {P::SqliteKeyword}},  // a keyword that SQLite still reads as a name
      {"order", column, {P::SqliteRefusesBare}},
      {"order", table, {P::SqliteRefusesBare}},
      // SQLite takes "if" bare as a column, but after CREATE TABLE it begins IF NOT EXISTS.
      {"if", column, {P::JavaKeyword, P::SqliteKeyword}},
      {"if", table, {P::JavaKeyword, P::SqliteRefusesBare}},
  };
  SqliteProbe probe;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.place == table ? " as a table" : " as a column"));
    EXPECT_EQ(nameProblems(c.name, c.place, probe), c.problems);
  }
}

TEST(NameRules, AFieldEntryCannotHoldALineBreakANulOrAnEqualsSign) {
  EXPECT_TRUE(fitsFieldEntry("first name"));
  for (std::string_view name : {std::string_view("a=b"), std::string_view("a\nb"),
                                std::string_view("a\rb"), std::string_view("a\0b", 3)})
    EXPECT_FALSE(fitsFieldEntry(name)) << name;
}

}  // namespace
}  // namespace tw
