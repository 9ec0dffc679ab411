#include "java/JavaFiles.h"
#include "java/JavaText.h"
#include "project/JavaNames.h"
#include "project/StatementPieces.h"

#include <vector>

namespace tw {

namespace {

// One statement as a Java string, a literal per line of its text so that it reads as written.
void statementLines(JavaText& out, const std::string& statement) {
  const std::vector<StatementPiece> pieces = statementPieces(statement);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    std::string literal = javaLiteral(pieces[i].text);
    if (pieces[i].endsLine)
      literal.insert(literal.size() - 1, "\\n");
    out.line(i == 0 ? 2 : 4, i == 0 ? "" : "+ ", literal, i + 1 == pieces.size() ? "," : "");
  }
}

}  // namespace

std::string openHelperFile(const ProjectDescription& project, std::string_view package) {
  JavaText out;
  out.line(0, "package ", package, ";");
  out.blank();
  out.line(0, "import android.content.Context;");
  out.line(0, "import android.database.sqlite.SQLiteDatabase;");
  out.line(0, "import android.database.sqlite.SQLiteOpenHelper;");
  out.blank();
  out.line(0, "/** Creates the app's database and upgrades it from the versions before. */");
  out.line(0, "public class OpenHelper extends SQLiteOpenHelper {");
  out.line(1, "public static final String DATABASE_NAME = ", javaLiteral(project.databaseName),
           ";");
  out.line(1, "public static final int DATABASE_VERSION = ", std::to_string(project.version), ";");
  for (const TableDescription& table : project.tables) {
    out.blank();
    out.line(1, "public static final String TABLE_", table.constant, " = ",
             javaLiteral(table.sqlForm), ";");
    for (const ColumnDescription& column : table.columns)
      out.line(1, "public static final String ", column.constant, " = ",
               javaLiteral(column.sqlForm), ";");
  }
  out.blank();
  out.line(1, "/** The schema's statements, in an order SQLite accepts. */");
  out.line(1, "private static final String[] CREATE_STATEMENTS = {");
  for (const std::string& statement : project.createStatements) statementLines(out, statement);
  out.line(1, "};");
  out.blank();
  out.line(1, "public OpenHelper(Context context) {");
  out.line(2, "super(context, DATABASE_NAME, null, DATABASE_VERSION);");
  out.line(1, "}");
  out.blank();
  out.line(1, "@Override");
  out.line(1, "public void onCreate(SQLiteDatabase db) {");
  out.line(2, "for (String statement : CREATE_STATEMENTS) {");
  out.line(3, "db.execSQL(statement);");
  out.line(2, "}");
  out.line(1, "}");
  out.blank();
  out.line(1, "@Override");
  out.line(1, "public void onUpgrade(SQLiteDatabase db, int oldVersion, int newVersion) {");
  if (project.upgradeSteps.empty())
    out.line(2, "// No upgrade steps yet: each Migration<N>To<N+1> of this package adds its own.");
  for (int step : project.upgradeSteps) {
    const std::string from = std::to_string(step - 1);
    const std::string to = std::to_string(step);
    out.line(2, "if (oldVersion < ", to, ") {");
    out.line(3, "Migration", from, "To", to, ".apply(db);");
    out.line(2, "}");
  }
  out.line(1, "}");
  out.line(0, "}");
  return out.take();
}

}  // namespace tw
