/*
 * Pins down the Java Parcelable class that modelClassLines writes from a table name and a field
 * list. One test compares the whole text for a three-field table; the others give one field or
 * none, which makes 39 lines, so that a fixed line number finds each piece. fieldsOf turns
 * type=name entries into the list, and linesAt picks the numbered lines to compare. A line added
 * to or dropped from the emitted class shifts the numbers of those after it in these tests.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "emit/Emitters.h"
#include "tests/core/EmitterTesting.h"

namespace tw {
namespace {

using testing::fieldsOf;
using testing::kPersonEntries;
using testing::LineList;

// 30 lines stand whatever the fields are, and each field adds nine: its declaration, three for the
// getter, three for the setter, one read and one write, so three fields make 57. Reads and writes
// keep the same order, as a Parcel hands values back in the order they were written.
const LineList kPersonModel = {
    "import android .os.Parcel;",
    "import android .os.Parcelable;",
    "public class Person implements Parcelable {",
    "private Long id;",
    "private String name;",
    "private Double price;",
    "public Long getID() {",
    "return id;",
    "}",
    "public void setID(Long id) {",
    "this.id = id;",
    "}",
    "public String getNAME() {",
    "return name;",
    "}",
    "public void setNAME(String name) {",
    "this.name = name;",
    "}",
    "public Double getPRICE() {",
    "return price;",
    "}",
    "public void setPRICE(Double price) {",
    "this.price = price;",
    "}",
    "@Override",
    "public String toString(){",
    " return \"\";",
    "}",
    "public Person(){",
    "}",
    "public Person( Parcel in){",
    "id = in.readLong();",
    "name = in.readString();",
    "price = in.readDouble();",
    "}",
    "@Override",
    "public int describeContents(){",
    "return 0;",
    "}",
    "@Override",
    "public void writeToParcel(Parcel dest, int flags){",
    "dest.writeLong(id);",
    "dest.writeString(name);",
    "dest.writeDouble(price);",
    "}",
    "public static final Parcelable.Creator<Person> CREATOR = ",
    " new Parcelable.Creator<Person>(){",
    "@Override",
    "public Person createFromParcel(Parcel source){",
    "return new Person(source);",
    "}",
    "@Override",
    "public Person[] newArray(int size){",
    "return new Person[size];",
    "}",
    "};",
    "}",
};

// Line numbers count from 1, as in an editor.
LineList linesAt(const Lines& out, std::initializer_list<std::size_t> rows) {
  LineList picked;
  // Row 1 is index 0; a row of 0 would wrap round to a huge unsigned index.
  for (std::size_t row : rows) picked.emplace_back(out[row - 1]);
  return picked;
}

TEST(ModelClass, WritesTheWholeClassWithTheTableNameTrimmed) {
  for (const char* tableName : {"person", " person "}) {
    SCOPED_TRACE(tableName);
    EXPECT_EQ(modelClassLines(tableName, fieldsOf(kPersonEntries)).list(), kPersonModel);
  }
}

TEST(ModelClass, UsesEachRowsOwnFormOfTheTypeAndName) {
  struct Case {
    const char* what;
    std::vector<std::string> entries;
    LineList fieldLines;  // lines 4 to 10, 18 and 26: those the one field row writes
  };
  // INTEGER and TEXT map to Long and String, but " REAL" with its blank stays as it is, hence the
  // two blanks in its declaration, while the parcel call trims it to readREAL. The member takes
  // the name in lower case and the accessors take it in upper case: unitPrice gives unitprice and
  // getUNITPRICE.
  const Case cases[] = {
      {"no fields",
       {},
       {
           "private  ;",
           "public  get() {",
           "return ;",
           "}",
           "public void set( ) {",
           "this. = ;",
           "}",
           " = in.read();",
           "dest.write();",
       }},
      {"a type with a blank before it is not mapped, and trimmed only for the parcel",
       {" REAL=price"},
       {
           "private  REAL price;",
           "public  REAL getPRICE() {",
           "return price;",
           "}",
           "public void setPRICE( REAL price) {",
           "this.price = price;",
           "}",
           "price = in.readREAL();",
           "dest.writeREAL(price);",
       }},
      {"a name with blanks around it is trimmed only in its declaration",
       {"INTEGER= id "},
       {
           "private Long id;",
           "public Long get ID () {",
           "return  id ;",
           "}",
           "public void set ID (Long  id ) {",
           "this. id  =  id ;",
           "}",
           " id  = in.readLong();",
           "dest.writeLong( id );",
       }},
      {"a mixed case name",
       {"TEXT=unitPrice"},
       {
           "private String unitprice;",
           "public String getUNITPRICE() {",
           "return unitprice;",
           "}",
           "public void setUNITPRICE(String unitprice) {",
           "this.unitprice = unitprice;",
           "}",
           "unitprice = in.readString();",
           "dest.writeString(unitprice);",
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Lines out = modelClassLines("person", fieldsOf(c.entries));
    // 30 fixed lines plus nine for one field row; an empty list still gets such a row, with blank
    // type and name. Stopping here keeps linesAt from picking rows that a shorter text lacks.
    ASSERT_EQ(out.size(), 39u);
    EXPECT_EQ(linesAt(out, {4, 5, 6, 7, 8, 9, 10, 18, 26}), c.fieldLines);
  }
  EXPECT_EQ(modelClassLines("person", FieldList()).list(),
            modelClassLines("person", fieldsOf({})).list());
}

// In Java a parameter hides a member of the same name, and the parcel constructor has in,
// writeToParcel dest and flags. Both parcel lines then say this, even where just one of the two
// methods has the parameter. The parameter source belongs to createFromParcel, which touches no
// field, so it stays bare.
TEST(ModelClass, NamesAFieldThatAParcelParameterWouldHideAsThisName) {
  struct Case {
    const char* entry;
    LineList parcelLines;  // lines 18 and 26: the parcel constructor's and writeToParcel's
  };
  const Case cases[] = {
      {"INTEGER=flags", {"this.flags = in.readLong();", "dest.writeLong(this.flags);"}},
      {"TEXT=in", {"this.in = in.readString();", "dest.writeString(this.in);"}},
      {"REAL=dest", {"this.dest = in.readDouble();", "dest.writeDouble(this.dest);"}},
      {"INTEGER=Flags", {"this.flags = in.readLong();", "dest.writeLong(this.flags);"}},
      {"TEXT=source", {"source = in.readString();", "dest.writeString(source);"}},
      {"TEXT=index", {"index = in.readString();", "dest.writeString(index);"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const Lines out = modelClassLines("person", fieldsOf({c.entry}));
    ASSERT_EQ(out.size(), 39u);
    EXPECT_EQ(linesAt(out, {18, 26}), c.parcelLines);
  }
  // Only those two lines change: the member, getter and setter read as for any other name.
  EXPECT_EQ(linesAt(modelClassLines("person", fieldsOf({"INTEGER=flags"})), {4, 6, 9}),
            (LineList{"private Long flags;", "return flags;", "this.flags = flags;"}));
}

// With a one-letter name nothing follows the raised letter. The numbers hold for a class with one
// field.
TEST(ModelClass, CapitalisesTheClassNameInEveryRowThatNamesIt) {
  const Lines out = modelClassLines("a", fieldsOf({"TEXT=x"}));
  EXPECT_EQ(linesAt(out, {3, 15, 17, 28, 29, 31, 32, 35, 36}),
            (LineList{
                "public class A implements Parcelable {",
                "public A(){",
                "public A( Parcel in){",
                "public static final Parcelable.Creator<A> CREATOR = ",
                " new Parcelable.Creator<A>(){",
                "public A createFromParcel(Parcel source){",
                "return new A(source);",
                "public A[] newArray(int size){",
                "return new A[size];",
            }));
}

}  // namespace
}  // namespace tw
