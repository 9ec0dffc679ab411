#include "kotlin/KotlinFiles.h"
#include "kotlin/KotlinLayout.h"

#include "project/StatementPieces.h"

namespace tw {

namespace {

// One statement as a Kotlin string, a literal per line of its text so that it reads as written.
void addStatement(Lines& lines, const std::string& statement, bool last) {
  const std::vector<StatementPiece> pieces = statementPieces(statement);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const bool more = i + 1 < pieces.size();
    lines.add(i == 0 ? "            " : "                ",
              kotlinString(pieces[i].text + (pieces[i].endsLine ? "\n" : "")),
              more   ? " +"
              : last ? ""
                     : ",");
  }
}

}  // namespace

std::string kotlinOpenHelper(const ProjectDescription& project,
                             const std::vector<KotlinTable>& tables, std::string_view package) {
  Lines lines;
  lines.add("package ", kotlinPackage(package));
  lines.add("");
  lines.add("import android.content.Context");
  lines.add("import android.database.sqlite.SQLiteDatabase");
  lines.add("import android.database.sqlite.SQLiteOpenHelper");
  lines.add("");
  lines.add("class OpenHelper(context: Context) :");
  lines.add("    SQLiteOpenHelper(context, DATABASE_NAME, null, DATABASE_VERSION) {");
  lines.add("");
  lines.add("    override fun onCreate(db: SQLiteDatabase) {");
  lines.add("        for (statement in CREATE_STATEMENTS) db.execSQL(statement)");
  lines.add("    }");
  lines.add("");
  lines.add("    override fun onUpgrade(db: SQLiteDatabase, oldVersion: Int, newVersion: Int) {");
  if (project.upgradeSteps.empty())
    lines.add(
        "        // No migration step in the package yet: there is no older version to upgrade.");
  for (const int version : project.upgradeSteps) {
    const std::string to = std::to_string(version);
    lines.add("        if (oldVersion < ", to, ") Migration", std::to_string(version - 1), "To", to,
              ".apply(db)");
  }
  lines.add("    }");
  lines.add("");
  lines.add("    companion object {");
  lines.add("        const val DATABASE_NAME = ", kotlinString(project.databaseName));
  lines.add("        const val DATABASE_VERSION = ", std::to_string(project.version));
  for (const KotlinTable& table : tables) {
    const TableDescription& description = *table.description;
    lines.add("");
    lines.add("        const val TABLE_", description.constant, " = ",
              kotlinString(description.sqlForm));
    for (const ColumnDescription& column : description.columns)
      lines.add("        const val ", column.constant, " = ", kotlinString(column.sqlForm));
  }
  lines.add("");
  lines.add("        // The schema's statements, in an order SQLite accepts.");
  lines.add("        private val CREATE_STATEMENTS = arrayOf(");
  for (std::size_t s = 0; s < project.createStatements.size(); ++s)
    addStatement(lines, project.createStatements[s], s + 1 == project.createStatements.size());
  lines.add("        )");
  lines.add("    }");
  lines.add("}");
  return kotlinText(lines);
}

}  // namespace tw
