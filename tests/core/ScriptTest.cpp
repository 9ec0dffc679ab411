// The data-access methods and the "Script" assembly of the checked ones.
#include <gtest/gtest.h>

#include <vector>

#include "emit/Emitters.h"
#include "tests/core/EmitterTesting.h"

namespace tw {
namespace {

using testing::expectEmitted;
using testing::fieldsOf;
using testing::kPersonEntries;
using testing::LineList;

// The table name appears in three forms: Person for the class, person for the variable and PERSON
// in the constants. Each field gives one put line, in the order of the entries, the id included.
// The row id that the database returns is then stored in the object. Blanks count as well:
// "null,values" has none after its comma.
const LineList kInsert = {
    "public Person insertPerson(Person person){",
    "ContentValues values = new ContentValues();",
    "values.put(OpenHelper.PERSON_ID, person.getID());",
    "values.put(OpenHelper.PERSON_NAME, person.getNAME());",
    "values.put(OpenHelper.PERSON_PRICE, person.getPRICE());",
    "long insertId = database.insert(OpenHelper.TABLE_PERSON, null,values);",
    "person.setID(insertId);",
    "return person;",
    "}",
};

// The where clause is joined from the column name and the value, so an id of 7 gives the column's
// name followed by "=7". That form fits a numeric key; a key held as text gets a placeholder
// instead, as the tests further down show.
const LineList kUpdate = {
    "public int updatePerson(Person person){",
    "ContentValues values = new ContentValues();",
    "values.put(OpenHelper.PERSON_ID, person.getID());",
    "values.put(OpenHelper.PERSON_NAME, person.getNAME());",
    "values.put(OpenHelper.PERSON_PRICE, person.getPRICE());",
    "String where = OpenHelper.PERSON_ID +\"=\"+ person.getID();",
    "int result = database.update(OpenHelper.TABLE_PERSON, values, where, null);",
    "return result;",
    "}",
};

// The generated method returns true only when exactly one row was deleted. Some cases below expect
// these same lines for entries without any id, because the key then falls back to ID.
const LineList kDelete = {
    "public boolean deletePerson(Person person){",
    "String where = OpenHelper.PERSON_ID +\"=\"+ person.getID();",
    "int result = database.delete(OpenHelper.TABLE_PERSON, where, null);",
    "return (result==1);",
    "}",
};

// The query line is two adjacent literals that the compiler joins into one element, so the list
// has eleven lines. A comma between them would make it twelve and break the comparison. The getter
// follows the field's type: getLong, getString and getDouble for the three fields here.
const LineList kFind = {
    "public Person findPerson(String where){",
    "Cursor cursor = database.query(OpenHelper.TABLE_PERSON,person_cols, where, null, null, null, "
    "null);",
    "if (cursor.getCount()>0){",
    "Person person = new Person();",
    "cursor.moveToFirst();",
    "person.setID(cursor.getLong(cursor.getColumnIndex(OpenHelper.PERSON_ID)));",
    "person.setNAME(cursor.getString(cursor.getColumnIndex(OpenHelper.PERSON_NAME)));",
    "person.setPRICE(cursor.getDouble(cursor.getColumnIndex(OpenHelper.PERSON_PRICE)));",
    "return person;",
    "} else return null;",
    "}",
};

// Unlike the single find, this needs no moveToFirst: a fresh cursor stands before its first row,
// so the first moveToNext reaches it. Without a match the method returns an empty list, where the
// single find returns null.
const LineList kFindAll = {
    "public List<Person> findAllPerson(String where){",
    "List<Person> persons = new ArrayList<Person>();",
    "Cursor cursor = database.query(OpenHelper.TABLE_PERSON,person_cols, where, null, null, null, "
    "null);",
    "if (cursor.getCount()>0){",
    "while (cursor.moveToNext()){",
    "Person person = new Person();",
    "person.setID(cursor.getLong(cursor.getColumnIndex(OpenHelper.PERSON_ID)));",
    "person.setNAME(cursor.getString(cursor.getColumnIndex(OpenHelper.PERSON_NAME)));",
    "person.setPRICE(cursor.getDouble(cursor.getColumnIndex(OpenHelper.PERSON_PRICE)));",
    "persons.add(person);",
    "}",
    "}",
    "return persons;",
    "}",
};

// The three spellings must give identical output: blanks around the name are dropped, the class
// name gets a capital first letter, the variable is in lower case and the constants are in
// capitals.
TEST(DataAccessMethods, WriteTheWorkedExampleWhateverTheCaseAndBlanksOfTheTableName) {
  for (const char* tableName : {"person", "Person", " person "}) {
    SCOPED_TRACE(tableName);
    // Each row holds a label, the function under test, its table name and field entries, and the
    // lines it must write.
    expectEmitted({
        {"insert", insertMethodLines, tableName, kPersonEntries, kInsert},
        {"update", updateMethodLines, tableName, kPersonEntries, kUpdate},
        {"delete", deleteMethodLines, tableName, kPersonEntries, kDelete},
        {"find", findMethodLines, tableName, kPersonEntries, kFind},
        {"find all", findAllMethodLines, tableName, kPersonEntries, kFindAll},
    });
  }
}

// Odd input is written out, not refused. Without a table name the gaps stay where the name would
// be, as in "public  insert( ){". Without fields the methods that list columns still write one
// line, for a field with an empty name. Blanks around a field name are kept, so " id " ends up as
// " ID ". A type that is not recognised goes into the getter as typed, and the match minds case:
// "text" gives gettext, not getString. Update keys on the first field even when a later one is the
// primary key.
TEST(DataAccessMethods, FollowTheTableNameAndFieldRows) {
  expectEmitted({
      {"class name in capitals: only its first letter is raised",
       insertMethodLines,
       "PERSON",
       {"=id"},
       {
           "public PERSON insertPERSON(PERSON person){",
           "ContentValues values = new ContentValues();",
           "values.put(OpenHelper.PERSON_ID, person.getID());",
           "long insertId = database.insert(OpenHelper.TABLE_PERSON, null,values);",
           "person.setID(insertId);",
           "return person;",
           "}",
       }},
      {"empty table name",
       insertMethodLines,
       "",
       kPersonEntries,
       {
           "public  insert( ){",
           "ContentValues values = new ContentValues();",
           "values.put(OpenHelper._ID, .getID());",
           "values.put(OpenHelper._NAME, .getNAME());",
           "values.put(OpenHelper._PRICE, .getPRICE());",
           "long insertId = database.insert(OpenHelper.TABLE_, null,values);",
           ".setID(insertId);",
           "return ;",
           "}",
       }},
      {"no fields",
       insertMethodLines,
       "person",
       {},
       {
           "public Person insertPerson(Person person){",
           "ContentValues values = new ContentValues();",
           "values.put(OpenHelper.PERSON_, person.get());",
           "long insertId = database.insert(OpenHelper.TABLE_PERSON, null,values);",
           "person.setID(insertId);",
           "return person;",
           "}",
       }},
      {"field names not trimmed",
       insertMethodLines,
       "person",
       {"= id "},
       {
           "public Person insertPerson(Person person){",
           "ContentValues values = new ContentValues();",
           "values.put(OpenHelper.PERSON_ ID , person.get ID ());",
           "long insertId = database.insert(OpenHelper.TABLE_PERSON, null,values);",
           "person.setID(insertId);",
           "return person;",
           "}",
       }},
      {"update keys on the first field, and binds it when it is text",
       updateMethodLines,
       "person",
       {"TEXT=name", "INTEGER PRIMARY KEY=id"},
       {
           "public int updatePerson(Person person){",
           "ContentValues values = new ContentValues();",
           "values.put(OpenHelper.PERSON_NAME, person.getNAME());",
           "values.put(OpenHelper.PERSON_ID, person.getID());",
           "String where = OpenHelper.PERSON_NAME + \"=?\";",
           "int result = database.update(OpenHelper.TABLE_PERSON, values, where, new String[]{ "
           "person.getNAME() });",
           "return result;",
           "}",
       }},
      {"update without fields",
       updateMethodLines,
       "person",
       {},
       {
           "public int updatePerson(Person person){",
           "ContentValues values = new ContentValues();",
           "values.put(OpenHelper.PERSON_, person.get());",
           "String where = OpenHelper.PERSON_ +\"=\"+ person.get();",
           "int result = database.update(OpenHelper.TABLE_PERSON, values, where, null);",
           "return result;",
           "}",
       }},
      {"delete keys on ID when no field is id nor the one key",
       deleteMethodLines,
       "person",
       {"TEXT=name"},
       kDelete},
      {"delete without fields", deleteMethodLines, "person", {}, kDelete},
      {"delete with an empty table name",
       deleteMethodLines,
       "",
       kPersonEntries,
       {
           "public boolean delete( ){",
           "String where = OpenHelper._ID +\"=\"+ .getID();",
           "int result = database.delete(OpenHelper.TABLE_, where, null);",
           "return (result==1);",
           "}",
       }},
      {"find without fields",
       findMethodLines,
       "person",
       {},
       {
           "public Person findPerson(String where){",
           "Cursor cursor = database.query(OpenHelper.TABLE_PERSON,person_cols, where, null, "
           "null, null, null);",
           "if (cursor.getCount()>0){",
           "Person person = new Person();",
           "cursor.moveToFirst();",
           "person.set(cursor.get(cursor.getColumnIndex(OpenHelper.PERSON_)));",
           "return person;",
           "} else return null;",
           "}",
       }},
      {"find all passes unmapped types through",
       findAllMethodLines,
       "person",
       {"VARCHAR=code", "text=note"},
       {
           "public List<Person> findAllPerson(String where){",
           "List<Person> persons = new ArrayList<Person>();",
           "Cursor cursor = database.query(OpenHelper.TABLE_PERSON,person_cols, where, null, "
           "null, null, null);",
           "if (cursor.getCount()>0){",
           "while (cursor.moveToNext()){",
           "Person person = new Person();",
           "person.setCODE(cursor.getVARCHAR(cursor.getColumnIndex(OpenHelper.PERSON_CODE)));",
           "person.setNOTE(cursor.gettext(cursor.getColumnIndex(OpenHelper.PERSON_NOTE)));",
           "persons.add(person);",
           "}",
           "}",
           "return persons;",
           "}",
       }},
  });
}

// Lines counted from the end of a method: the last `count` of them.
LineList lastLines(const Lines& out, std::size_t count) {
  // Kept in a local so that both iterators below belong to the same list. The count must not
  // exceed the list's size, or the first iterator would point before its beginning.
  const LineList all = out.list();
  return LineList(all.end() - count, all.end());
}

// The key is chosen in steps: a field named id in any case, else the single field with an integer
// primary key type, else the plain name ID, even if no such field exists. With the entries rowKey
// as key and Id as plain integer, Id wins; with two keys a and b, neither is taken and ID is
// written.
TEST(DataAccessMethods, InsertAndDeleteUseTheFieldNamedIdOrElseTheOneIntegerPrimaryKey) {
  struct Case {
    const char* what;
    std::vector<std::string> entries;
    // Three lines when the row id is stored in the object. For a TEXT or REAL id it is two,
    // without a setter, because the object keeps the value it was given.
    LineList insertEnd;    // the lines after the insert call
    LineList deleteWhere;  // the where line and the delete call
  };
  // The doubled underscore in PERSON__ID is no slip: the prefix PERSON_ meets a column whose own
  // name starts with one. Upper-casing leaves that underscore alone, so the setter is set_ID. The
  // lower-case "integer primary key" is not recognised as a key type, so uid is passed over and ID
  // is written.
  const Case cases[] = {
      {"Android's _id",
       {"INTEGER PRIMARY KEY AUTOINCREMENT=_id", "TEXT=title"},
       {"person.set_ID(insertId);", "return person;", "}"},
       {"String where = OpenHelper.PERSON__ID +\"=\"+ person.get_ID();",
        "int result = database.delete(OpenHelper.TABLE_PERSON, where, null);"}},
      {"a key after other fields",
       {"TEXT=name", "INTEGER PRIMARY KEY=uid"},
       {"person.setUID(insertId);", "return person;", "}"},
       {"String where = OpenHelper.PERSON_UID +\"=\"+ person.getUID();",
        "int result = database.delete(OpenHelper.TABLE_PERSON, where, null);"}},
      {"a field named Id, in any case, comes before the key",
       {"INTEGER PRIMARY KEY=rowKey", "INTEGER=Id"},
       {"person.setID(insertId);", "return person;", "}"},
       {"String where = OpenHelper.PERSON_ID +\"=\"+ person.getID();",
        "int result = database.delete(OpenHelper.TABLE_PERSON, where, null);"}},
      {"two integer primary keys: neither is taken",
       {"INTEGER PRIMARY KEY=a", "INTEGER PRIMARY KEY=b"},
       {"person.setID(insertId);", "return person;", "}"},
       {"String where = OpenHelper.PERSON_ID +\"=\"+ person.getID();",
        "int result = database.delete(OpenHelper.TABLE_PERSON, where, null);"}},
      {"a key type typed otherwise than the type box gives it is not taken",
       {"integer primary key=uid"},
       {"person.setID(insertId);", "return person;", "}"},
       {"String where = OpenHelper.PERSON_ID +\"=\"+ person.getID();",
        "int result = database.delete(OpenHelper.TABLE_PERSON, where, null);"}},
      {"a text id is bound, and keeps its own value on insert",
       {"TEXT=id", "TEXT=label"},
       {"return person;", "}"},
       {"String where = OpenHelper.PERSON_ID + \"=?\";",
        "int result = database.delete(OpenHelper.TABLE_PERSON, where, new String[]{ "
        "person.getID() });"}},
      {"a real id keeps its own value on insert",
       {"REAL=id"},
       {"return person;", "}"},
       {"String where = OpenHelper.PERSON_ID +\"=\"+ person.getID();",
        "int result = database.delete(OpenHelper.TABLE_PERSON, where, null);"}},
      {"an integer id that is no key still takes the row id",
       {"INTEGER=id", "TEXT=name"},
       {"person.setID(insertId);", "return person;", "}"},
       {"String where = OpenHelper.PERSON_ID +\"=\"+ person.getID();",
        "int result = database.delete(OpenHelper.TABLE_PERSON, where, null);"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FieldList fields = fieldsOf(c.entries);
    // As many lines are taken from the end as the case lists, so the put lines, whose number
    // depends on the entries, stay out of the comparison.
    EXPECT_EQ(lastLines(insertMethodLines("person", fields), c.insertEnd.size()), c.insertEnd);
    const LineList remove = deleteMethodLines("person", fields).list();
    // An assertion, not an expectation, because the slice below would run past the end of a
    // shorter list. The five lines are the signature, the where line, the call, the return and the
    // brace.
    ASSERT_EQ(remove.size(), 5u);
    // The end of the range is exclusive, so this takes the lines at index 1 and 2: the where line
    // and the delete call.
    EXPECT_EQ(LineList(remove.begin() + 1, remove.begin() + 3), c.deleteWhere);
  }
}

// Joining a text value into the clause would leave it unquoted: a code of A7 would give "=A7",
// which SQL reads as a column name. With "=?" the value travels separately, in the argument array.
TEST(DataAccessMethods, UpdateBindsAKeyHeldAsText) {
  struct Case {
    const char* keyType;
    // Must hold exactly these two lines, since both are read by index below.
    LineList where;  // the where line and the update call
  };
  const LineList bound = {
      "String where = OpenHelper.PERSON_CODE + \"=?\";",
      "int result = database.update(OpenHelper.TABLE_PERSON, values, where, new String[]{ "
      "person.getCODE() });",
  };
  // The blanks around the plus signs differ from the bound form, and the last argument is null
  // because there is nothing to bind.
  const LineList concatenated = {
      "String where = OpenHelper.PERSON_CODE +\"=\"+ person.getCODE();",
      "int result = database.update(OpenHelper.TABLE_PERSON, values, where, null);",
  };
  // TEXT, BLOB and NULL are bound; the other types in this table are joined in, VARCHAR(20) among
  // them.
  const Case cases[] = {
      {"TEXT", bound},
      {"BLOB", bound},
      {"NULL", bound},
      {"INTEGER", concatenated},
      {"INTEGER PRIMARY KEY", concatenated},
      {"REAL", concatenated},
      {"VARCHAR(20)", concatenated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyType);
    // The second field is TEXT in every case, yet INTEGER and REAL keys are still joined in: the
    // type of the first field alone decides.
    const Lines out =
        updateMethodLines("person", fieldsOf({std::string(c.keyType) + "=code", "TEXT=x"}));
    // The parentheses around the list are needed because the preprocessor does not treat braces as
    // grouping; without them the commas inside would split it into further macro arguments.
    EXPECT_EQ(lastLines(out, 4), (LineList{c.where[0], c.where[1], "return result;", "}"}));
  }
}

// Takes pointers, since an initializer list of the line lists themselves would copy each of them.
// The methods follow one another without a blank line between them, just as the script is expected
// to have them.
LineList joined(std::initializer_list<const LineList*> methods) {
  LineList lines;
  for (const LineList* method : methods) lines.insert(lines.end(), method->begin(), method->end());
  return lines;
}

// The order of the output is fixed by the assembly and does not depend on which items are checked.
TEST(Script, WritesTheCheckedMethodsInTheFixedOrder) {
  struct Case {
    const char* what;
    // Flags left out of a designated initializer keep their defaults, and the cases rely on those
    // being off. The flag for the delete method is called remove because delete is a C++ keyword.
    ScriptItems items;
    LineList expected;
  };
  // Designated initializers have to follow the order in which the members are declared, so a flag
  // cannot be listed earlier to ask for another order. With nothing checked the script is an empty
  // list, not a list with an empty line.
  const Case cases[] = {
      {"all five",
       {true, true, true, true, true},
       joined({&kInsert, &kUpdate, &kDelete, &kFind, &kFindAll})},
      {"only delete", {.remove = true}, kDelete},
      {"find all and insert: insert first",
       {.insert = true, .findAll = true},
       joined({&kInsert, &kFindAll})},
      {"update and find", {.update = true, .find = true}, joined({&kUpdate, &kFind})},
      {"nothing checked", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(scriptLines("person", fieldsOf(kPersonEntries), c.items).list(), c.expected);
  }
}

// An empty name does not stop the script; the lines are written with gaps where the name belongs.
TEST(Script, RunsWithoutATableName) {
  // The line "  = new ();" starts with two blanks: one stood between the class and the variable,
  // the other before the equals sign. The constants keep their underscore, giving TABLE_ and _ID,
  // and the column array becomes _cols.
  const LineList expected = {
      "public boolean delete( ){",
      "String where = OpenHelper._ID +\"=\"+ .getID();",
      "int result = database.delete(OpenHelper.TABLE_, where, null);",
      "return (result==1);",
      "}",
      "public  find(String where){",
      "Cursor cursor = database.query(OpenHelper.TABLE_,_cols, where, null, null, null, null);",
      "if (cursor.getCount()>0){",
      "  = new ();",
      "cursor.moveToFirst();",
      ".setID(cursor.getLong(cursor.getColumnIndex(OpenHelper._ID)));",
      "return ;",
      "} else return null;",
      "}",
  };
  const ScriptItems items{.remove = true, .find = true};
  // A name of blanks only is trimmed to nothing, so both names must give exactly the same lines.
  for (const char* tableName : {"", "  "}) {
    SCOPED_TRACE(tableName);
    const Lines out = scriptLines(tableName, fieldsOf({"INTEGER PRIMARY KEY=id"}), items);
    EXPECT_EQ(out.list(), expected);
  }
}

// The other tests compare lists of lines, which carry no line ends; only text() adds them. The
// last line gets its CR LF too, so a further method can be appended directly. The entry "=id" has
// an empty type, and its value is still joined in, not bound.
TEST(Script, EndsEveryLineWithCrLf) {
  EXPECT_EQ(scriptLines("person", fieldsOf({"=id"}), {.remove = true}).text(),
            "public boolean deletePerson(Person person){\r\n"
            "String where = OpenHelper.PERSON_ID +\"=\"+ person.getID();\r\n"
            "int result = database.delete(OpenHelper.TABLE_PERSON, where, null);\r\n"
            "return (result==1);\r\n"
            "}\r\n");
}

}  // namespace
}  // namespace tw
