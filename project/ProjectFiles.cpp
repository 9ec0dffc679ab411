#include "project/ProjectFiles.h"

#include "emit/Emitters.h"
#include "emit/JavaNamesAndTypes.h"
#include "project/TableAdaptation.h"
#include "schema/NameChecks.h"

#include <optional>
#include <set>

namespace tw {

namespace {

// Replaces the value of each constant that Define writes, the text between ` = "` and `";`,
// with the SQL name the adapted table keeps.
Lines withSqlValues(const Lines& define, const AdaptedTable& table) {
  Lines out;
  for (std::size_t i = 0; i < define.size(); ++i) {
    const std::string_view line = define[i];
    const std::string_view head = line.substr(0, line.find(" = \"") + 4);
    out.add(head, i == 0 ? table.tableValue : table.columnValues[i - 1], "\";");
  }
  return out;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// A cursor names a quoted column without its quotes, so the find methods look such a column up
// by that name instead of by its constant.
std::string withQuotedColumnsRead(std::string text, const AdaptedTable& table) {
  const std::string tableForm = upper(table.javaName);
  for (int r = 1; r < table.javaFields.RowCount(); ++r) {
    const std::string& bare = table.quotedColumns[r - 1];
    if (bare.empty())
      continue;
    const std::string constant = tableForm + "_" + upper(table.javaFields.RowCells(r).name);
    text = replaceAll(std::move(text), "cursor.getColumnIndex(OpenHelper." + constant + ")",
                      "cursor.getColumnIndex(\"" + bare + "\")");
  }
  return text;
}

// Every name a table puts into the shared scope of the package and of OpenHelper.
std::vector<std::string> sharedNames(const AdaptedTable& table) {
  const std::string klass = FirstCapWord(table.javaName);
  const std::string tableForm = upper(table.javaName);
  // Classes are compared without case: on some file systems their files would be one file.
  std::vector<std::string> names = {"class " + upper(klass), "class " + upper(klass + "DataSource"),
                                    "TABLE_" + tableForm, "TABLE_CREATE_" + tableForm};
  for (int r = 1; r < table.javaFields.RowCount(); ++r)
    names.push_back(tableForm + "_" + upper(table.javaFields.RowCells(r).name));
  return names;
}

std::string javaString(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\')
      out += '\\';
    out += (c >= 0 && c < 32) ? '_' : c;
  }
  return out;
}

// The first lines of every source file. Its lines end with LF, as files on this system do.
std::string packageLine(std::string_view package) {
  return "package " + std::string(package) + ";\n\n";
}

std::string modelFile(std::string_view package, const AdaptedTable& table) {
  std::string text = packageLine(package);
  modelClassLines(table.javaName, table.javaFields).appendWithLf(text);
  return text;
}

std::string dataSourceFile(std::string_view package, const AdaptedTable& table) {
  const std::string klass = FirstCapWord(table.javaName) + "DataSource";
  std::string text = packageLine(package);
  text +=
      "import android.content.ContentValues;\n"
      "import android.content.Context;\n"
      "import android.database.Cursor;\n"
      "import android.database.SQLException;\n"
      "import android.database.sqlite.SQLiteDatabase;\n"
      "import java.util.ArrayList;\n"
      "import java.util.List;\n\n";
  text += "public class " + klass + " {\n";
  text += "private SQLiteDatabase database;\n";
  text += "private final OpenHelper helper;\n";
  columnArrayLines(table.javaName, table.javaFields).appendWithLf(text);
  text += "public " + klass + "(Context context){\n";
  text += "helper = new OpenHelper(context);\n";
  text += "}\n";
  text += "public void open() throws SQLException {\n";
  text += "database = helper.getWritableDatabase();\n";
  text += "}\n";
  text += "public void close(){\n";
  text += "helper.close();\n";
  text += "}\n";
  scriptLines(table.javaName, table.javaFields, table.methods).appendWithLf(text);
  text += "}\n";
  return withQuotedColumnsRead(std::move(text), table);
}

std::string openHelperFile(std::string_view package, std::string_view databaseName,
                           const std::vector<AdaptedTable>& tables) {
  std::string text = packageLine(package);
  text +=
      "import android.content.Context;\n"
      "import android.database.sqlite.SQLiteDatabase;\n"
      "import android.database.sqlite.SQLiteOpenHelper;\n\n"
      "public class OpenHelper extends SQLiteOpenHelper {\n";
  text += "public static final String DATABASE_NAME = \"" + javaString(databaseName) + "\";\n";
  text += "public static final int DATABASE_VERSION = 1;\n";
  for (const AdaptedTable& table : tables) {
    withSqlValues(defineHelperLines(table.javaName, table.javaFields), table).appendWithLf(text);
    createStatementLines(table.javaName, table.createFields).appendWithLf(text);
  }
  text +=
      "public OpenHelper(Context context){\n"
      "super(context, DATABASE_NAME, null, DATABASE_VERSION);\n"
      "}\n"
      "@Override\n"
      "public void onCreate(SQLiteDatabase db){\n";
  for (const AdaptedTable& table : tables)
    text += "db.execSQL(TABLE_CREATE_" + upper(table.javaName) + ");\n";
  // The first version of the schema: there is nothing older to upgrade from.
  text +=
      "}\n"
      "@Override\n"
      "public void onUpgrade(SQLiteDatabase db, int oldVersion, int newVersion){\n"
      "}\n"
      "}\n";
  return text;
}

}  // namespace

bool isJavaPackage(std::string_view package) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = std::min(package.find('.', start), package.size());
    const std::string_view part = package.substr(start, dot - start);
    if (!isJavaIdentifier(part) || isJavaKeyword(part))
      return false;
    if (dot == package.size())
      return true;
    start = dot + 1;
  }
}

Project buildProject(const std::vector<SourceTable>& sources, std::string_view package,
                     std::string_view databaseName) {
  Project project;
  std::vector<AdaptedTable> tables;
  SqliteProbe probe;
  std::set<std::string> taken = {"class OPENHELPER", "DATABASE_NAME", "DATABASE_VERSION"};
  for (const SourceTable& source : sources) {
    std::vector<Finding> warnings;
    std::optional<AdaptedTable> table = adaptTable(source, warnings, probe);
    if (table) {
      // A name taken by an earlier table, or twice by this one, would not compile.
      std::set<std::string> declared = taken;
      for (const std::string& name : sharedNames(*table)) {
        if (!declared.insert(name).second) {
          warnings = {{0, false,
                       "table '" + trim(source.name) + "' left out: it would declare " +
                           name.substr(name.rfind(' ') + 1) + " a second time"}};
          table.reset();
          break;
        }
      }
      if (table) {
        taken = std::move(declared);
        tables.push_back(std::move(*table));
      }
    }
    for (Finding& warning : warnings) project.warnings.push_back({source.origin, warning});
  }
  if (tables.empty())
    return project;

  std::string folder(package);
  for (char& c : folder) c = c == '.' ? '/' : c;
  project.files.push_back(
      {folder + "/OpenHelper.java", openHelperFile(package, databaseName, tables)});
  for (const AdaptedTable& table : tables) {
    const std::string klass = FirstCapWord(table.javaName);
    project.files.push_back({folder + "/" + klass + ".java", modelFile(package, table)});
    project.files.push_back(
        {folder + "/" + klass + "DataSource.java", dataSourceFile(package, table)});
  }
  return project;
}

}  // namespace tw
