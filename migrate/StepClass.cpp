#include "migrate/StepClass.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tw {
namespace {

std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The literals of the statement, which join to its text: one per line of the SQL, so that it
// reads as written, and a long line cut after a blank so that no Java line passes 100 columns.
std::vector<std::string> literals(std::string_view sql) {
  constexpr std::size_t kWidth = 100 - std::string_view("        db.execSQL(\"\");").size();
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= sql.size()) {
    const std::size_t end = std::min(sql.find('\n', start), sql.size());
    std::string_view line = sql.substr(start, end - start);
    std::string piece;
    std::size_t afterBlank = 0;  // the length of `piece` up to its last blank, 0 for none
    for (char c : line) {
      piece += escaped(std::string_view(&c, 1));
      if (c == ' ')
        afterBlank = piece.size();
      if (piece.size() > kWidth && afterBlank > 0) {
        out.push_back("\"" + piece.substr(0, afterBlank) + "\"");
        piece.erase(0, afterBlank);
        afterBlank = 0;
      }
    }
    out.push_back("\"" + piece + (end < sql.size() ? "\\n" : "") + "\"");
    start = end + 1;
  }
  return out;
}

void addExec(std::string& out, std::string_view sql) {
  const std::vector<std::string> pieces = literals(sql);
  out += "        db.execSQL(" + pieces.front() + (pieces.size() == 1 ? ");\n" : "\n");
  for (std::size_t i = 1; i < pieces.size(); ++i)
    out += "                + " + pieces[i] + (i + 1 == pieces.size() ? ");\n" : "\n");
}

// The sentence as // comment lines of the method's body, each within 100 columns.
void addComment(std::string& out, std::string_view sentence) {
  constexpr std::size_t kWidth = 100 - std::string_view("        // ").size();
  while (sentence.size() > kWidth) {
    std::size_t cut = sentence.rfind(' ', kWidth);
    if (cut == std::string_view::npos || cut == 0)
      cut = sentence.find(' ', kWidth);
    if (cut == std::string_view::npos)
      break;
    out += "        // " + std::string(sentence.substr(0, cut)) + "\n";
    sentence.remove_prefix(cut + 1);
  }
  out += "        // " + std::string(sentence) + "\n";
}

}  // namespace

std::string stepClassName(int to) {
  return "Migration" + std::to_string(to - 1) + "To" + std::to_string(to);
}

std::string stepClass(const UpgradeStep& step, std::string_view package, int to) {
  const std::string name = stepClassName(to);
  const std::string from = std::to_string(to - 1);
  std::string out;
  out += "package " + std::string(package) + ";\n";
  out += "\n";
  if (step.rebuildsTables)
    out += "import android.database.Cursor;\n";
  out += "import android.database.sqlite.SQLiteDatabase;\n";
  if (step.rebuildsTables)
    out += "import android.database.sqlite.SQLiteException;\n";
  out += "\n";
  out += "/**\n";
  out += " * Upgrades the database from version " + from + " to version " + std::to_string(to) +
         ". OpenHelper.onUpgrade runs it inside\n";
  out += " * the upgrade's transaction, after the steps before it.\n";
  if (step.rebuildsTables) {
    out += " *\n";
    out +=
        " * <p>The step drops and rebuilds tables. With foreign keys on, each drop would delete\n";
    out += " * the rows that refer to the table by cascade, and inside the upgrade's transaction\n";
    out += " * SQLite cannot switch them off: an OpenHelper that enforces foreign keys switches\n";
    out += " * them on in onOpen, which Android calls after the upgrade, not in onConfigure. The\n";
    out += " * step refuses to run while they are on, and checks every foreign key at its end: a\n";
    out += " * row that refers to nothing fails the upgrade, and the transaction keeps the old\n";
    out += " * database.\n";
  }
  out += " */\n";
  out += "public final class " + name + " {\n";
  out += "    private " + name + "() {}\n";
  out += "\n";
  out += "    public static void apply(SQLiteDatabase db) {\n";
  if (step.rebuildsTables)
    out += "        requireForeignKeysOff(db);\n";
  for (const StepGroup& group : step.groups) {
    addComment(out, group.comment);
    for (const std::string& statement : group.statements) addExec(out, statement);
  }
  if (step.rebuildsTables)
    out += "        requireForeignKeysHold(db);\n";
  out += "    }\n";
  if (step.rebuildsTables) {
    out += "\n";
    out += "    private static void requireForeignKeysOff(SQLiteDatabase db) {\n";
    out += "        Cursor cursor = db.rawQuery(\"PRAGMA foreign_keys\", null);\n";
    out += "        try {\n";
    out += "            if (cursor.moveToFirst() && cursor.getInt(0) != 0) {\n";
    out +=
        "                throw new IllegalStateException(\"Foreign keys are on during the "
        "upgrade:\"\n";
    out += "                        + \" switch them on in onOpen, not onConfigure\");\n";
    out += "            }\n";
    out += "        } finally {\n";
    out += "            cursor.close();\n";
    out += "        }\n";
    out += "    }\n";
    out += "\n";
    out += "    private static void requireForeignKeysHold(SQLiteDatabase db) {\n";
    out += "        Cursor cursor = db.rawQuery(\"PRAGMA foreign_key_check\", null);\n";
    out += "        try {\n";
    out += "            if (cursor.moveToFirst()) {\n";
    out += "                throw new SQLiteException(\"Row \" + cursor.getLong(1) + \" of \"\n";
    out +=
        "                        + cursor.getString(0) + \" refers to no row of \" + "
        "cursor.getString(2));\n";
    out += "            }\n";
    out += "        } finally {\n";
    out += "            cursor.close();\n";
    out += "        }\n";
    out += "    }\n";
  }
  out += "}\n";
  return out;
}

}  // namespace tw
