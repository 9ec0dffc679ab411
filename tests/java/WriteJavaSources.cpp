// Writes the generated Java of each table below as a developer pastes it into an Android project:
// Define and Create into a SQLiteOpenHelper subclass, Model as a file of its own, and Columns and
// the Script methods into a data-access class that holds `database`. Each table gets a package of
// its own, so every package has its own OpenHelper and DataSource.
//
//   write_java_sources WORK
//
// writes the tables that must compile under WORK/src, those whose Java must not compile under
// WORK/failing (the Java suite compiles them one by one and checks the errors), and one line per
// table that the suite takes through its whole round trip to WORK/round-trips.tsv.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "emit/Emitters.h"
#include "emit/JavaNamesAndTypes.h"
#include "model/FieldList.h"

namespace {

using tw::ScriptItems;

constexpr ScriptItems kAllMethods{true, true, true, true, true};

struct JavaTable {
  const char* package;
  const char* tableName;
  std::vector<std::string> entries;
  ScriptItems methods = kAllMethods;
  // The key's getter suffix for the generic round trip, whose update keys on the first field: so
  // only tables whose key comes first take it. Empty: the suite tests the table by its own cases.
  const char* roundTripKey = "";
  bool compiles = true;
};

// The worked example, the seven types one by one and all together, the three cases of table
// names, a non-ASCII name, and the tables of the Java suite's own cases.
const std::vector<JavaTable> kTables = {
    {"person", "person", {"INTEGER PRIMARY KEY=id", "TEXT=name", "REAL=Price"}, kAllMethods, "ID"},
    {"person_upper",
     "PERSON",
     {"INTEGER PRIMARY KEY=id", "TEXT=name", "REAL=Price"},
     kAllMethods,
     "ID"},
    {"order_item",
     "orderItem",
     {"INTEGER PRIMARY KEY=id", "TEXT=productName", "REAL=unitPrice", "INTEGER=quantity"},
     kAllMethods,
     "ID"},
    {"type_key", "key", {"INTEGER PRIMARY KEY=id"}, kAllMethods, "ID"},
    {"type_auto_key", "autoKey", {"INTEGER PRIMARY KEY AUTOINCREMENT=id"}, kAllMethods, "ID"},
    {"type_integer", "integers", {"INTEGER PRIMARY KEY=id", "INTEGER=value"}, kAllMethods, "ID"},
    {"type_real", "reals", {"INTEGER PRIMARY KEY=id", "REAL=value"}, kAllMethods, "ID"},
    {"type_blob", "blobs", {"INTEGER PRIMARY KEY=id", "BLOB=value"}, kAllMethods, "ID"},
    {"type_text", "texts", {"INTEGER PRIMARY KEY=id", "TEXT=value"}, kAllMethods, "ID"},
    {"type_null", "nulls", {"INTEGER PRIMARY KEY=id", "NULL=value"}, kAllMethods, "ID"},
    // A table has only one primary key, so "all types" holds one of the two key types.
    {"all_types",
     "allTypes",
     {"INTEGER PRIMARY KEY AUTOINCREMENT=id", "INTEGER=count", "REAL=ratio", "BLOB=picture",
      "TEXT=title", "NULL=anything"},
     kAllMethods,
     "ID"},
    {"non_ascii",
     "measure",
     {"INTEGER PRIMARY KEY=id", "REAL=größe", "TEXT=straße"},
     kAllMethods,
     "ID"},
    {"android_id",
     "item",
     {"INTEGER PRIMARY KEY AUTOINCREMENT=_id", "TEXT=title"},
     kAllMethods,
     "_ID"},
    // IN is an SQL keyword, so SQLite refuses this table: only its Parcel makes the round trip.
    {"parcel_names", "packet", {"INTEGER PRIMARY KEY=id", "INTEGER=flags", "TEXT=in", "REAL=dest"}},
    {"text_first", "note", {"TEXT=title", "INTEGER PRIMARY KEY=id", "TEXT=body"}},
    {"text_id", "tag", {"TEXT=id", "TEXT=label"}},
    {"real_id", "reading", {"REAL=id", "TEXT=place"}},
    {"loose_id", "entry", {"INTEGER=id", "TEXT=name"}},
    {"no_key",
     "visit",
     {"INTEGER=room", "INTEGER=day", "TEXT=guest"},
     {.update = true, .find = true, .findAll = true}},
    {"no_key_insert_delete",
     "visit",
     {"INTEGER=room", "INTEGER=day", "TEXT=guest"},
     {.insert = true, .remove = true},
     "",
     false},
    {"no_fields", "empty", {}, kAllMethods, "", false},
};

void write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush())
    throw std::runtime_error("cannot write " + path.string());
}

std::string openHelperSource(const JavaTable& t, const tw::FieldList& fields) {
  const std::string create = "TABLE_CREATE_" + tw::upper(tw::trim(t.tableName));
  return std::string("package ") + t.package +
         ";\n"
         "import android.content.Context;\n"
         "import android.database.sqlite.SQLiteDatabase;\n"
         "import android.database.sqlite.SQLiteOpenHelper;\n"
         "public class OpenHelper extends SQLiteOpenHelper {\n" +
         tw::defineHelperLines(t.tableName, fields).text() +
         tw::createStatementLines(t.tableName, fields).text() +
         "public OpenHelper(Context context) {\n"
         "super(context, null, null, 1);\n"
         "}\n"
         "@Override\n"
         "public void onCreate(SQLiteDatabase db) {\n"
         "db.execSQL(" +
         create +
         ");\n"
         "}\n"
         "@Override\n"
         "public void onUpgrade(SQLiteDatabase db, int oldVersion, int newVersion) {\n"
         "}\n"
         "}\n";
}

std::string dataSourceSource(const JavaTable& t, const tw::FieldList& fields) {
  return std::string("package ") + t.package +
         ";\n"
         "import android.content.ContentValues;\n"
         "import android.database.Cursor;\n"
         "import android.database.sqlite.SQLiteDatabase;\n"
         "import java.util.ArrayList;\n"
         "import java.util.List;\n"
         "public class DataSource {\n"
         "private final SQLiteDatabase database;\n"
         "public DataSource(SQLiteDatabase database) {\n"
         "this.database = database;\n"
         "}\n" +
         tw::columnArrayLines(t.tableName, fields).text() +
         tw::scriptLines(t.tableName, fields, t.methods).text() + "}\n";
}

void writeTable(const std::filesystem::path& work, const JavaTable& t, std::ofstream& roundTrips) {
  const tw::FieldList fields = [&] {
    tw::FieldList list;
    list.ReplaceEntries(t.entries);
    return list;
  }();
  const std::string klass = tw::FirstCapWord(tw::trim(t.tableName));
  const std::filesystem::path folder = work / (t.compiles ? "src" : "failing") / t.package;
  std::filesystem::create_directories(folder);
  write(folder / "OpenHelper.java", openHelperSource(t, fields));
  write(folder / (klass + ".java"), std::string("package ") + t.package + ";\n" +
                                        tw::modelClassLines(t.tableName, fields).text());
  write(folder / "DataSource.java", dataSourceSource(t, fields));
  if (*t.roundTripKey != '\0') {
    roundTrips << t.package << '\t' << klass << '\t' << tw::upper(tw::trim(t.tableName)) << '\t'
               << t.roundTripKey << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: write_java_sources WORK\n", stderr);
    return 2;
  }
  try {
    const std::filesystem::path work = argv[1];
    std::filesystem::create_directories(work);
    std::ofstream roundTrips(work / "round-trips.tsv", std::ios::binary);
    for (const JavaTable& t : kTables) writeTable(work, t, roundTrips);
    if (!roundTrips.flush())
      throw std::runtime_error("cannot write round-trips.tsv");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "write_java_sources: %s\n", e.what());
    return 1;
  }
  return 0;
}
