#include "project/TableFindings.h"

#include "emit/EmitHelpers.h"
#include "emit/JavaNamesAndTypes.h"
#include "model/FieldList.h"
#include "project/KeyFindings.h"
#include "project/SqliteProbe.h"
#include "schema/NameChecks.h"

#include <map>

namespace tw {

namespace {

std::string quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// The statement that the emitted Define and Create constants join at run time.
std::string createStatement(std::string_view tableName, const FieldList& fields) {
  std::string sql = "CREATE TABLE " + lower(tableName) + " (";
  for (int r = 1; r < fields.RowCount(); ++r) {
    const FieldList::Cells cells = fields.RowCells(r);
    sql += lower(cells.name) + " " + upper(cells.type) + (r + 1 < fields.RowCount() ? ", " : ")");
  }
  return sql;
}

class Findings {
 public:
  void error(const char* code, int line, std::string message) {
    list_.push_back({line, true, std::move(message), code});
  }
  void warning(const char* code, int line, std::string message) {
    list_.push_back({line, false, std::move(message), code});
  }
  void add(Finding finding) { list_.push_back(std::move(finding)); }
  bool anyError() const {
    for (const Finding& finding : list_) {
      if (finding.error)
        return true;
    }
    return false;
  }
  std::vector<Finding> take() { return std::move(list_); }

 private:
  std::vector<Finding> list_;
};

// An SQLite keyword breaks the CREATE statement only where SQLite cannot fall back to reading
// it as a name; SQLite itself tells which.
void checkSqliteKeyword(Findings& findings, SqliteProbe& probe, const char* code, int line,
                        std::string_view what, std::string_view name,
                        const std::string& sqlUsingIt) {
  if (!isSqliteKeyword(name))
    return;
  const std::string message = std::string(what) + " " + quoted(name) +
                              " is an SQLite keyword, which the CREATE statement leaves unquoted";
  if (probe.tryCreate(sqlUsingIt))
    findings.error(code, line, message);
  else
    findings.warning(code, line, message);
}

void checkTableName(Findings& findings, SqliteProbe& probe, std::string_view tableName) {
  const std::string name = trim(tableName);
  const std::string klass = FirstCapWord(name);
  const std::string object = lower(name);
  if (!isJavaIdentifier(klass))
    findings.error("TW001", 0,
                   "table name " + quoted(name) + " gives the class " + quoted(klass) +
                       ", which is not a Java identifier");
  else if (isJavaKeyword(object))
    findings.error(
        "TW002", 0,
        "table name " + quoted(name) + " gives the object " + quoted(object) + ", a Java keyword");
  checkSqliteKeyword(findings, probe, "TW003", 0, "table name", name,
                     "CREATE TABLE " + lower(tableName) + " (c)");
}

void checkFieldName(Findings& findings, SqliteProbe& probe, int line, std::string_view name) {
  const std::string member = lower(name);
  if (name.empty()) {
    findings.error("TW004", line, "field has no name");
    return;
  }
  if (isJavaKeyword(member))
    findings.error(
        "TW005", line,
        "field name " + quoted(name) + " gives the member " + quoted(member) + ", a Java keyword");
  else if (!isJavaIdentifier(member))
    findings.error("TW006", line, "field name " + quoted(name) + " is not a Java identifier");
  checkSqliteKeyword(findings, probe, "TW007", line, "field name", name,
                     "CREATE TABLE t (" + member + " TEXT)");
}

void checkFieldType(Findings& findings, int line, std::string_view type) {
  if (type.find_first_of("\"\\") != std::string_view::npos)
    findings.error("TW009", line,
                   "type " + quoted(type) +
                       " holds a quote or a backslash, which breaks the Java string of the "
                       "CREATE statement");
  if (Sql2Android(type) != type)
    return;
  if (type.empty())
    findings.error("TW010", line, "field has no type, so its Java type is empty");
  else
    findings.error("TW011", line,
                   "type " + quoted(type) +
                       " is none of the seven types of the type box, so its Java type is " +
                       quoted(type) + " itself");
}

// The field's name as the user wrote it, for the key that the emitters name by its constant form.
std::string nameAsWritten(const FieldList& fields, std::string_view constantForm) {
  for (int r = 1; r < fields.RowCount(); ++r) {
    if (upper(fields.RowCells(r).name) == constantForm)
      return std::string(fields.RowCells(r).name);
  }
  return std::string(constantForm);
}

}  // namespace

std::vector<Finding> tableFindings(std::string_view tableName,
                                   const std::vector<std::string>& entries,
                                   const TableFacts& facts) {
  FieldList fields;
  fields.ReplaceEntries(entries);
  SqliteProbe probe;
  Findings findings;
  checkTableName(findings, probe, tableName);

  bool hasId = false;
  int firstKeyLine = 0;
  std::map<std::string, int> firstLineOfName;  // SQLite compares names without ASCII case
  for (int r = 1; r < fields.RowCount(); ++r) {
    const FieldList::Cells cells = fields.RowCells(r);
    hasId = hasId || upper(cells.name) == "ID";
    checkFieldName(findings, probe, r, cells.name);
    const std::string sqlName = upper(trim(cells.name));
    if (!sqlName.empty()) {
      const auto [first, isNew] = firstLineOfName.emplace(sqlName, r);
      if (!isNew)
        findings.error("TW008", r,
                       "field name " + quoted(cells.name) + " repeats the field of line " +
                           std::to_string(first->second) + ", as SQLite compares names");
    }
    checkFieldType(findings, r, cells.type);
    const std::optional<bool> key = probe.declaresPrimaryKey(upper(cells.type));
    if (!key) {
      findings.error("TW012", r, "type " + quoted(cells.type) + " is not a column type to SQLite");
    } else if (*key && firstKeyLine != 0) {
      findings.error("TW013", r,
                     "a second PRIMARY KEY; the first is on line " + std::to_string(firstKeyLine));
    } else if (*key) {
      firstKeyLine = r;
    }
  }
  if (!hasId) {
    const KeyField key = rowIdKey(fields);
    if (key.javaType.empty())
      findings.error("TW014", 0,
                     "no field named id and no single INTEGER PRIMARY KEY: the insert and "
                     "delete methods call setID and getID");
    else
      findings.warning("TW015", 0,
                       "no field named id: the insert and delete methods key on " +
                           quoted(nameAsWritten(fields, key.field)) + ", the INTEGER PRIMARY KEY");
  }
  // Whatever else SQLite refuses in the whole statement, as a last resort.
  if (!findings.anyError()) {
    if (auto failure = probe.tryCreate(createStatement(tableName, fields)))
      findings.error("TW016", 0, "the CREATE statement fails in SQLite: " + *failure);
  }
  if (!findings.anyError()) {
    for (Finding& finding : keyFindings(tableName, entries, facts))
      findings.add(std::move(finding));
  }
  std::vector<Finding> all = findings.take();
  std::stable_sort(all.begin(), all.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  return all;
}

std::string findingLine(const std::string& file, const Finding& finding) {
  return file + (finding.line > 0 ? ":" + std::to_string(finding.line) : std::string()) + ": " +
         (finding.error ? "error: " : "warning: ") + finding.message +
         (finding.code.empty() ? "" : " [" + std::string(finding.code) + "]");
}

}  // namespace tw
