// The helper constants, the create statement and the column array.
#include <gtest/gtest.h>

#include "emit/Emitters.h"
#include "tests/core/EmitterTesting.h"

namespace tw {
namespace {

using testing::expectEmitted;
using testing::fieldsOf;
using testing::kPersonEntries;

// Compares the raw text, so this test pins what the line tables below leave out: a CR LF after
// each line, the last one included. The table constant has two blanks after String while the field
// constants have one.
TEST(DefineHelper, WritesOneLineEachCrLfEnded) {
  EXPECT_EQ(defineHelperLines("person", fieldsOf(kPersonEntries)).text(),
            "public static final String  TABLE_PERSON = \"person\";\r\n"
            "public static final String PERSON_ID = \"id\";\r\n"
            "public static final String PERSON_NAME = \"name\";\r\n"
            "public static final String PERSON_PRICE = \"price\";\r\n");
}

// Constant names take the table name trimmed and upper-cased. The table constant's value is
// lower-cased but keeps its blanks, so " person " gives TABLE_PERSON with the value " person ".
TEST(DefineHelper, NamesTheConstantsTrimmedAndTheValuesAsTyped) {
  // An entry is split at its first equals sign: "TEXT=a=b" has the type TEXT and the name a=b.
  // Field names are never trimmed, so "TEXT= id" puts a blank inside the constant's name as well
  // as its value. A table without fields is written as if it had one field with an empty name,
  // which gives PERSON_.
  expectEmitted({
      {"blanks around the table name stay in its value only",
       defineHelperLines,
       " person ",
       kPersonEntries,
       {
           "public static final String  TABLE_PERSON = \" person \";",
           "public static final String PERSON_ID = \"id\";",
           "public static final String PERSON_NAME = \"name\";",
           "public static final String PERSON_PRICE = \"price\";",
       }},
      {"mixed case names",
       defineHelperLines,
       "OrderItem",
       {"REAL=unitPrice"},
       {
           "public static final String  TABLE_ORDERITEM = \"orderitem\";",
           "public static final String ORDERITEM_UNITPRICE = \"unitprice\";",
       }},
      {"no fields",
       defineHelperLines,
       "person",
       {},
       {
           "public static final String  TABLE_PERSON = \"person\";",
           "public static final String PERSON_ = \"\";",
       }},
      {"a field name with a blank before it",
       defineHelperLines,
       "person",
       {"TEXT= id"},
       {
           "public static final String  TABLE_PERSON = \"person\";",
           "public static final String PERSON_ ID = \" id\";",
       }},
      {"a name holding an equals sign",
       defineHelperLines,
       "person",
       {"TEXT=a=b"},
       {
           "public static final String  TABLE_PERSON = \"person\";",
           "public static final String PERSON_A=B = \"a=b\";",
       }},
      {"an inner blank in the table name",
       defineHelperLines,
       "my table",
       {"=id"},
       {
           "public static final String  TABLE_MY TABLE = \"my table\";",
           "public static final String MY TABLE_ID = \"id\";",
       }},
  });
}

// Joined at run time, the worked example reads "CREATE TABLE person (id INTEGER PRIMARY KEY, name
// TEXT, price REAL)". Columns before the last end in a comma and a plus sign, the last one in the
// parenthesis and the semicolon.
TEST(CreateStatement, EndsTheLastColumnWithTheClosingParenthesis) {
  // The type is whatever stands before the equals sign, upper-cased. In "varchar(20) = id " the
  // blank after the type lands before the closing parenthesis, and the blank after the name
  // doubles the one before the plus sign. With no fields the type is empty too, leaving only the
  // blank in " )".
  expectEmitted({
      {"worked example",
       createStatementLines,
       "person",
       kPersonEntries,
       {
           "private static final String TABLE_CREATE_PERSON = ",
           " \"CREATE TABLE \"+ TABLE_PERSON +\" (\"+",
           "PERSON_ID + \" INTEGER PRIMARY KEY, \"+",
           "PERSON_NAME + \" TEXT, \"+",
           "PERSON_PRICE + \" REAL)\";",
       }},
      {"blanks around the table name",
       createStatementLines,
       " person ",
       {"INTEGER PRIMARY KEY=id"},
       {
           "private static final String TABLE_CREATE_PERSON = ",
           " \"CREATE TABLE \"+ TABLE_PERSON +\" (\"+",
           "PERSON_ID + \" INTEGER PRIMARY KEY)\";",
       }},
      {"no fields",
       createStatementLines,
       "person",
       {},
       {
           "private static final String TABLE_CREATE_PERSON = ",
           " \"CREATE TABLE \"+ TABLE_PERSON +\" (\"+",
           "PERSON_ + \" )\";",
       }},
      {"types upper-cased but neither mapped nor trimmed, names not trimmed",
       createStatementLines,
       "my table",
       {"text=note", "varchar(20) = id "},
       {
           "private static final String TABLE_CREATE_MY TABLE = ",
           " \"CREATE TABLE \"+ TABLE_MY TABLE +\" (\"+",
           "MY TABLE_NOTE + \" TEXT, \"+",
           "MY TABLE_ ID  + \" VARCHAR(20) )\";",
       }},
  });
}

// The array's own name uses the trimmed table name in lower case, while the constants in it use
// upper case, so " Person " yields person_cols and PERSON_ID.
TEST(ColumnArray, QualifiesEachConstantWithABlankAfterThePoint) {
  // The last element closes the array with "};" where the others end in a comma and a blank. An
  // empty field list still yields one element, PERSON_, to match the constant that the helper
  // lines define for it.
  expectEmitted({
      {"worked example",
       columnArrayLines,
       "person",
       kPersonEntries,
       {
           "private static final String[] person_cols = {",
           "OpenHelper. PERSON_ID, ",
           "OpenHelper. PERSON_NAME, ",
           "OpenHelper. PERSON_PRICE};",
       }},
      {"one field, table name capitalised and blank-padded",
       columnArrayLines,
       " Person ",
       {"INTEGER PRIMARY KEY=id"},
       {
           "private static final String[] person_cols = {",
           "OpenHelper. PERSON_ID};",
       }},
      {"no fields",
       columnArrayLines,
       "person",
       {},
       {
           "private static final String[] person_cols = {",
           "OpenHelper. PERSON_};",
       }},
      {"field names not trimmed",
       columnArrayLines,
       "person",
       {"= id ", "= name "},
       {
           "private static final String[] person_cols = {",
           "OpenHelper. PERSON_ ID , ",
           "OpenHelper. PERSON_ NAME };",
       }},
  });
}

}  // namespace
}  // namespace tw
