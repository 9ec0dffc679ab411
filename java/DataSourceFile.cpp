#include "java/DataSourceParts.h"
#include "java/JavaFiles.h"
#include "project/JavaNames.h"

namespace tw {

namespace {

using namespace data_source;

void columnsLines(JavaText& out, const TableDescription& table) {
  out.line(1, "private static final String[] COLUMNS = {");
  // SQLite names the rowid "rowid" in a result under any of its names; only an alias tells it
  // from a column of that name.
  if (table.keyKind == KeyKind::Rowid && table.rowidSqlName == "rowid")
    out.line(2, javaLiteral(table.rowidSqlName), ",");
  else if (table.keyKind == KeyKind::Rowid)
    out.line(2, javaLiteral(table.rowidSqlName + " AS " + table.rowidSqlName), ",");
  for (const ColumnDescription& column : table.columns)
    out.line(2, helperConstant(column.constant), ",");
  out.line(1, "};");
}

// One line per part of the key, each a column and its "= ?".
void whereKeyLines(JavaText& out, const Names& names) {
  for (std::size_t i = 0; i < names.key.size(); ++i) {
    // A column written as a literal takes "= ?" into that literal.
    const std::string& column = names.key[i].column;
    const std::string head =
        column.back() == '"' ? column.substr(0, column.size() - 1) : column + " + \"";
    const std::string match = head + " = ?" + (i + 1 < names.key.size() ? " AND \"" : "\";");
    if (i == 0)
      out.line(1, "private static final String WHERE_KEY = ", match);
    else
      out.line(3, "+ ", match);
  }
}

}  // namespace

std::string dataSourceFile(const TableDescription& table, std::string_view package) {
  const Names names = namesOf(table);
  const bool writes = !names.key.empty();
  const std::string klass = names.klass + "DataSource";
  JavaText out;
  out.line(0, "package ", package, ";");
  out.blank();
  if (writes)
    out.line(0, "import android.content.ContentValues;");
  out.line(0, "import android.database.Cursor;");
  out.line(0, "import android.database.sqlite.SQLiteDatabase;");
  out.line(0, "import java.util.ArrayList;");
  out.line(0, "import java.util.List;");
  out.blank();
  // The table is named through its constant: its own name may hold anything, "*/" too.
  out.line(0, "/** Reads ", writes ? "and writes " : "", "the rows of {@link OpenHelper#TABLE_",
           table.constant, "}. */");
  out.line(0, "public class ", klass, " {");
  columnsLines(out, table);
  if (writes) {
    out.blank();
    whereKeyLines(out, names);
  }
  out.blank();
  out.line(1, "private final SQLiteDatabase db;");
  out.blank();
  out.line(1, "public ", klass, "(SQLiteDatabase db) {");
  out.line(2, "this.db = db;");
  out.line(1, "}");
  if (writes)
    writeLines(out, names);
  out.blank();
  out.line(1, "/** The rows that the selection picks, every row for a null selection. */");
  out.line(1, "public List<", names.klass, "> findAll(String selection, String[] selectionArgs) {");
  out.line(2, "return query(selection, selectionArgs);");
  out.line(1, "}");
  if (writes)
    writeHelperLines(out, table, names);
  queryLines(out, table, names);
  out.line(0, "}");
  return out.take();
}

}  // namespace tw
