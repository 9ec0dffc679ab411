#include "java/JavaFiles.h"
#include "java/JavaText.h"
#include "project/JavaNames.h"

#include <vector>

namespace tw {

namespace {

// The pieces of one line of a statement, each short enough for a literal of its own; a line is
// split after a space, so that the pieces joined are the line again.
std::vector<std::string> piecesOf(const std::string& line) {
  constexpr std::size_t kLongest = 72;
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (line.size() - start > kLongest) {
    const std::size_t space = line.rfind(' ', start + kLongest - 1);
    const std::size_t end =
        space == std::string::npos || space < start ? start + kLongest : space + 1;
    pieces.push_back(line.substr(start, end - start));
    start = end;
  }
  pieces.push_back(line.substr(start));
  return pieces;
}

// One statement as a Java string, a literal per line of its text so that it reads as written.
void statementLines(JavaText& out, const std::string& statement) {
  std::vector<std::string> literals;
  std::size_t start = 0;
  for (std::size_t end = statement.find('\n'); end != std::string::npos;
       end = statement.find('\n', start)) {
    const std::vector<std::string> pieces = piecesOf(statement.substr(start, end - start));
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) literals.push_back(javaLiteral(pieces[i]));
    std::string last = javaLiteral(pieces.back());
    last.insert(last.size() - 1, "\\n");
    literals.push_back(last);
    start = end + 1;
  }
  for (const std::string& piece : piecesOf(statement.substr(start)))
    literals.push_back(javaLiteral(piece));
  for (std::size_t i = 0; i < literals.size(); ++i)
    out.line(i == 0 ? 2 : 4, i == 0 ? "" : "+ ", literals[i], i + 1 == literals.size() ? "," : "");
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
