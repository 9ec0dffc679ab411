#include "emit/JavaNamesAndTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tw {
namespace {

struct Case {
  const char* what;
  std::string input;
  std::string expected;
};

using Form = std::string (*)(std::string_view);

void expectForm(Form form, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(form(c.input), c.expected);
  }
}

TEST(TextForms, TrimRemovesOnlyControlBytesAndBlanksAtTheEnds) {
  expectForm(trim, {
                       {"blank, tab and CR before, LF after", " \t\rperson\n", "person"},
                       {"blanks and tabs only", " \t \t", ""},
                       {"empty", "", ""},
                       {"inner blanks stay", "  my table ", "my table"},
                       {"byte 160 at the end stays", "person\xA0", "person\xA0"},
                       {"byte 127 at the start stays", "\x7Fperson", "\x7Fperson"},
                       {"control byte 1 goes", "\x01person\x1F", "person"},
                       {"NUL bytes go", std::string("\0x\0", 3), "x"},
                   });
}

TEST(TextForms, CaseFormsChangeOnlyAsciiLetters) {
  expectForm(upper, {
                        {"letters, underscore, digit", "Person_id2", "PERSON_ID2"},
                        {"byte 228 stays", "\xE4x", "\xE4X"},
                        {"brackets around the letters", "@az[`{", "@AZ[`{"},
                    });
  expectForm(lower, {
                        {"letters, underscore, digit", "PERSON_ID2", "person_id2"},
                        {"byte 196 stays", "\xC4X", "\xC4x"},
                        {"brackets around the letters", "@AZ[`{", "@az[`{"},
                    });
}

TEST(TextForms, FirstCapWordRaisesOnlyTheFirstByte) {
  expectForm(FirstCapWord, {
                               {"lower case word", "person", "Person"},
                               {"rest is not lowered", "pERSON", "PERSON"},
                               {"one byte", "p", "P"},
                               {"empty", "", ""},
                               {"leading digit", "2nd", "2nd"},
                               {"leading blank", " person", " person"},
                           });
}

TEST(TextForms, Sql2AndroidMapsTheSevenTypesExactly) {
  expectForm(Sql2Android, {
                              {"key", "INTEGER PRIMARY KEY", "Long"},
                              {"auto key", "INTEGER PRIMARY KEY AUTOINCREMENT", "Long"},
                              {"integer", "INTEGER", "Long"},
                              {"real", "REAL", "Double"},
                              {"blob", "BLOB", "String"},
                              {"text", "TEXT", "String"},
                              {"null", "NULL", "String"},
                              {"lower case passes", "text", "text"},
                              {"trailing blank passes", "TEXT ", "TEXT "},
                              {"unknown type passes", "VARCHAR(20)", "VARCHAR(20)"},
                              {"empty passes", "", ""},
                          });
}

TEST(TextForms, TableNameGuardNeedsMoreThanBlanks) {
  EXPECT_TRUE(hasTableName("person"));
  EXPECT_TRUE(hasTableName(" p "));
  EXPECT_FALSE(hasTableName(""));
  EXPECT_FALSE(hasTableName(" \t "));
}

}  // namespace
}  // namespace tw
