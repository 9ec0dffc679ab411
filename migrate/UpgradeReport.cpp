#include "migrate/UpgradeReport.h"

#include "migrate/SchemaDifference.h"
#include "migrate/ScratchSchema.h"
#include "migrate/UpgradePlan.h"
#include "model/Failure.h"
#include "schema/FieldTypes.h"
#include "text/TextForms.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tw {
namespace {

std::string affinity(const std::string& declaredType) {
  const FieldType type = fieldTypeFor(declaredType);
  return type.fromNumeric ? "NUMERIC" : type.item;
}

// The SQLite release, as 3.minor, that brought each function a schema's SQL may call, from
// SQLite's release log. The authorizer reports a function by this name, operators included.
struct NewerFunction {
  std::string_view name;
  int minor;
};
constexpr NewerFunction kNewerFunctions[] = {
    // 3.25.0: "Add support for window functions".
    {"row_number", 25},
    {"rank", 25},
    {"dense_rank", 25},
    {"percent_rank", 25},
    {"cume_dist", 25},
    {"ntile", 25},
    {"lag", 25},
    {"lead", 25},
    {"first_value", 25},
    {"last_value", 25},
    {"nth_value", 25},
    // 3.32.0: "Added the iif() SQL function".
    {"iif", 32},
    // 3.35.0: "Added built-in SQL math functions".
    {"acos", 35},
    {"acosh", 35},
    {"asin", 35},
    {"asinh", 35},
    {"atan", 35},
    {"atan2", 35},
    {"atanh", 35},
    {"ceil", 35},
    {"ceiling", 35},
    {"cos", 35},
    {"cosh", 35},
    {"degrees", 35},
    {"exp", 35},
    {"floor", 35},
    {"ln", 35},
    {"log", 35},
    {"log10", 35},
    {"log2", 35},
    {"mod", 35},
    {"pi", 35},
    {"pow", 35},
    {"power", 35},
    {"radians", 35},
    {"sin", 35},
    {"sinh", 35},
    {"sqrt", 35},
    {"tan", 35},
    {"tanh", 35},
    {"trunc", 35},
    // 3.38.0: "The JSON functions are now built-ins" and "Added the -> and ->> operators". Before
    // it they were a compile-time option, not counted on in Android's SQLite.
    {"json", 38},
    {"json_array", 38},
    {"json_array_length", 38},
    {"json_extract", 38},
    {"json_insert", 38},
    {"json_object", 38},
    {"json_patch", 38},
    {"json_remove", 38},
    {"json_replace", 38},
    {"json_set", 38},
    {"json_type", 38},
    {"json_valid", 38},
    {"json_quote", 38},
    {"json_group_array", 38},
    {"json_group_object", 38},
    {"->", 38},
    {"->>", 38},
    // unixepoch() was added to SQLite after 3.37.0 and first released in 3.38.0.
    {"unixepoch", 38},
};

// A function SQLite resolved while it prepared a statement, and the view or trigger whose SQL
// calls it: empty for the statement's own text.
struct Call {
  std::string function;
  std::string within;
};

int noteCall(void* calls, int action, const char*, const char* function, const char*,
             const char* within) {
  if (action == SQLITE_FUNCTION && function)
    static_cast<std::vector<Call>*>(calls)->push_back({lower(function), within ? within : ""});
  return SQLITE_OK;
}

// The functions SQLite resolves as it prepares `sql`; the statement is never run. A statement
// it refuses still names those it resolved before.
void addCalls(std::vector<Call>& calls, sqlite3* db, const std::string& sql) {
  sqlite3_set_authorizer(db, noteCall, &calls);
  sqlite3_stmt* handle = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &handle, nullptr);
  sqlite3_finalize(handle);
  sqlite3_set_authorizer(db, nullptr, nullptr);
}

// The functions the object's own SQL calls. A view's are resolved by reading it, a trigger's by
// the statements that fire it (SQLite compiles its body into theirs, the authorizer naming the
// trigger); a table's CHECK and generated columns and an index's expressions by its CREATE
// statement, prepared where the object is dropped for the moment.
std::vector<std::string> functionsOf(const ScratchSchema& schema, const SchemaStatement& object) {
  std::vector<Call> calls;
  sqlite3* db = schema.db();
  if (object.type == "view") {
    addCalls(calls, db, "SELECT * FROM " + quoted(object.name));
  } else if (object.type == "trigger") {
    const std::string on = quoted(object.table);
    std::string assignments;
    const auto columns =
        sqlite::prepare(db, "SELECT name FROM pragma_table_xinfo(?1) WHERE hidden = 0");
    sqlite3_bind_text(columns.get(), 1, object.table.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite::step(columns.get())) {
      const std::string column = quoted(sqlite::text(columns.get(), 0));
      assignments += (assignments.empty() ? "" : ", ") + column + " = " + column;
    }
    addCalls(calls, db, "INSERT INTO " + on + " DEFAULT VALUES");
    addCalls(calls, db, "DELETE FROM " + on);
    if (!assignments.empty())
      addCalls(calls, db, "UPDATE " + on + " SET " + assignments);
  } else if (object.type == "table" || object.type == "index") {
    schema.run("SAVEPOINT probe");
    if (schema.tryRun("DROP " + upper(object.type) + " " + quoted(object.name)))
      addCalls(calls, db, object.sql);
    schema.run("ROLLBACK TO probe");
    schema.run("RELEASE probe");
  }
  std::vector<std::string> functions;
  for (const Call& call : calls) {
    const bool own = object.type == "view" || object.type == "trigger"
                         ? sameName(call.within, object.name)
                         : call.within.empty();
    if (own && std::find(functions.begin(), functions.end(), call.function) == functions.end())
      functions.push_back(call.function);
  }
  return functions;
}

// Functions of --to's SQL, run by onCreate and by the step on the device, that came after the
// minimum SDK's SQLite: there the statement fails with no such function.
void addNewerFunctions(std::vector<UpgradeFinding>& findings, const ImportedSchema& after,
                       const ScratchSchema& schema, int minSdk) {
  // An untrusted schema's views may call only innocuous functions, and SQLite stops at the first
  // other one before the authorizer hears of it. Nothing prepared here is ever run.
  sqlite::configure(schema.db(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, true);
  std::vector<std::pair<const SchemaStatement*, std::vector<std::string>>> calls;
  for (const SchemaStatement& object : after.statements)
    calls.emplace_back(&object, functionsOf(schema, object));
  sqlite::configure(schema.db(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, false);
  for (const auto& [statement, functions] : calls) {
    const SchemaStatement& object = *statement;
    for (const std::string& function : functions) {
      const auto newer =
          std::find_if(std::begin(kNewerFunctions), std::end(kNewerFunctions),
                       [&](const NewerFunction& known) { return known.name == function; });
      if (newer == std::end(kNewerFunctions))
        continue;
      const int sdk = sdkForSqlite(newer->minor);
      if (sdk <= minSdk)
        continue;
      const std::string what =
          function.front() == '-' ? "the " + function + " operator" : function + "()";
      findings.push_back({object.name,
                          what + " needs API " + std::to_string(sdk) + " (SQLite 3." +
                              std::to_string(newer->minor) + "); --min-sdk is " +
                              std::to_string(minSdk),
                          true, "TW028", object.type});
    }
  }
}

// SQL of --to that the minimum SDK's SQLite does not run: generated columns came with SQLite 3.31
// (API 31), STRICT tables with 3.37 (API 34).
void addNewerSql(std::vector<UpgradeFinding>& findings, const ImportedSchema& after, int minSdk) {
  const ScratchSchema schema(after.statements);
  for (const ImportedTable& table : after.tables) {
    for (const ColumnFacts& column : table.facts.columns)
      if (column.generated && minSdk < 31)
        findings.push_back({table.name,
                            "the generated column '" + column.name +
                                "' needs API 31 (SQLite 3.31); --min-sdk is " +
                                std::to_string(minSdk),
                            true, "TW022"});
    const auto strict = sqlite::prepare(
        schema.db(), "SELECT strict FROM pragma_table_list(?1) WHERE schema = 'main'");
    sqlite3_bind_text(strict.get(), 1, table.name.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite::step(strict.get()) && sqlite3_column_int(strict.get(), 0) != 0 && minSdk < 34)
      findings.push_back(
          {table.name,
           "a STRICT table needs API 34 (SQLite 3.37); --min-sdk is " + std::to_string(minSdk),
           true, "TW023"});
  }
  addNewerFunctions(findings, after, schema, minSdk);
}

void addColumnChanges(std::vector<UpgradeFinding>& findings, const SchemaDifference& difference,
                      const UpgradeHints& hints) {
  for (const SharedTable& table : difference.shared)
    for (const ColumnSource& column : table.columns) {
      if (!column.from)
        continue;
      const std::string name = column.column->name;
      const std::string was = affinity(column.from->declaredType);
      const std::string now = affinity(column.column->declaredType);
      if (was != now)
        findings.push_back({table.name,
                            "column '" + name + "' goes from " + was + " to " + now +
                                " affinity: its values are stored as " + now +
                                " where they convert",
                            false, "TW020"});
      const bool filled = hints.fills.count({table.name, name}) != 0;
      const bool defaulted = column.column->defaultValue.has_value();
      // Without either, the plan refuses the column, and says so.
      if (column.column->notNull && !column.from->notNull && (filled || defaulted)) {
        findings.push_back({table.name,
                            "column '" + name +
                                "' becomes NOT NULL: rows that hold NULL there get " +
                                (filled ? "the --fill value" : "its default"),
                            false, "TW021"});
      }
    }
}

}  // namespace

std::vector<UpgradeFinding> upgradeFindings(const ImportedSchema& before,
                                            const ImportedSchema& after,
                                            const UpgradeHints& hints) {
  std::vector<UpgradeFinding> findings;
  UpgradeHints listing = hints;
  listing.allowDrop = true;  // to name every drop, not stop at the first
  const SchemaDifference difference = schemaDifference(before, after, listing);
  addColumnChanges(findings, difference, hints);
  addNewerSql(findings, after, hints.minSdk);
  for (const SchemaStatement* table : difference.droppedTables)
    findings.push_back(
        {table->name, "is dropped, with every row in it", !hints.allowDrop, "TW024"});
  for (const SharedTable& table : difference.shared)
    for (const ColumnFacts* column : table.droppedColumns)
      findings.push_back({table.name, "column '" + column->name + "' is dropped, with its values",
                          !hints.allowDrop, "TW025"});
  try {
    for (const Rebuild& rebuild : planUpgrade(before, after, listing).rebuilds)
      findings.push_back({rebuild.table, "is rebuilt: " + rebuild.reason, false, "TW026"});
  } catch (const Failure& failure) {
    findings.push_back({"", failure.what(), true, "TW027"});
  }
  return findings;
}

}  // namespace tw
