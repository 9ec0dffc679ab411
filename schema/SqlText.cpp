#include "model/Failure.h"
#include "schema/SchemaImport.h"
#include "schema/SchemaReader.h"
#include "schema/Sqlite.h"
#include "text/TextForms.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace tw {
namespace {

// Far more than any app's schema; a text beyond it is not one.
constexpr std::size_t kLongestText = 8 << 20;
// SQLite calls the progress handler every kStepsPerCall virtual-machine steps. One statement that
// defines a table takes a few calls, more as the schema grows; a runaway query stops after
// kWorkCalls calls. The whole text has a bound of its own, about two seconds' work, so that many
// statements that each stay just under the first cannot keep the import busy for minutes: 2,000
// tables with an index each take about 22,000 calls.
constexpr int kStepsPerCall = 1000;
constexpr int kWorkCalls = 2000;
constexpr int kTextWorkCalls = 50 * kWorkCalls;

// PRAGMAs that set up a schema and touch nothing outside the private database.
constexpr std::array<std::string_view, 13> kSchemaPragmas = {"application_id",
                                                             "auto_vacuum",
                                                             "case_sensitive_like",
                                                             "defer_foreign_keys",
                                                             "encoding",
                                                             "foreign_keys",
                                                             "journal_mode",
                                                             "legacy_alter_table",
                                                             "page_size",
                                                             "recursive_triggers",
                                                             "synchronous",
                                                             "user_version",
                                                             "ignore_check_constraints"};

bool isOneOf(std::string_view name, auto&& names) {
  const std::string lowered = lower(name);
  return std::find(names.begin(), names.end(), lowered) != names.end();
}

std::string_view orEmpty(const char* text) {
  return text ? std::string_view(text) : std::string_view();
}

// What the authorizer admits of the statement being prepared or run: the statements that define
// a schema, and within them the reads, functions and schema-table writes they need. While a
// CREATE VIRTUAL TABLE runs, its module (a part of SQLite, not of the text) may set up the
// tables it keeps for itself.
struct Admission {
  bool defining = false;
  bool createsVirtualTable = false;
  bool moduleRuns = false;
  bool refused = false;
  std::string refusedName;  // what to call the refused part, or empty for the statement's name
  // A statement about rows, or the PRAGMA with which a dump brackets its records of virtual
  // tables: never run, only counted, so that a dump of a database reads as its schema.
  bool aboutRows = false;
  bool queries = false;            // reads outside a definition: a query, refused unrun
  bool rowsOfSchemaTable = false;  // begins by writing the schema table, as a CREATE does
  bool atFirstAction = true;

  // Whether the statement that SQLite did not prepare is one to pass over: about rows, about a
  // table the text does not define (an index on a table that was not pasted), or a row of the
  // schema table that a dump writes for a virtual table, which defensive mode keeps it from.
  bool skippable(sqlite3* db) const {
    const std::string_view message = sqlite3_errmsg(db);
    return aboutRows || message.starts_with("no such table: ") ||
           (rowsOfSchemaTable && !defining && message == "table sqlite_master may not be modified");
  }

  void startStatement() { *this = Admission(); }

  int refuse(std::string name = {}) {
    refused = true;
    refusedName = std::move(name);
    return SQLITE_DENY;
  }

  int define() {
    defining = true;
    return SQLITE_OK;
  }

  int skipRows() {
    aboutRows = true;
    return SQLITE_DENY;
  }

  int decide(int action, std::string_view first, std::string_view second) {
    if (moduleRuns)
      return SQLITE_OK;
    const bool firstAction = std::exchange(atFirstAction, false);
    switch (action) {
      case SQLITE_CREATE_TABLE:
      case SQLITE_CREATE_INDEX:
      case SQLITE_CREATE_VIEW:
      case SQLITE_CREATE_TRIGGER:
      case SQLITE_ALTER_TABLE:
      case SQLITE_DROP_TABLE:
      case SQLITE_DROP_INDEX:
      case SQLITE_DROP_VIEW:
      case SQLITE_DROP_TRIGGER:
      case SQLITE_DROP_VTABLE:
      case SQLITE_TRANSACTION:
      case SQLITE_SAVEPOINT:
        return define();
      case SQLITE_CREATE_VTABLE:
        createsVirtualTable = true;
        return define();
      case SQLITE_PRAGMA:
        if (isOneOf(first, kSchemaPragmas))
          return define();
        if (isOneOf(first, std::array<std::string_view, 1>{"writable_schema"}))
          return skipRows();
        return refuse("PRAGMA " + std::string(first));
      case SQLITE_INSERT:
      case SQLITE_UPDATE:
      case SQLITE_DELETE:
        // CREATE, ALTER and DROP record themselves in the schema table (a CREATE before it
        // names itself), ALTER also in the temporary one, and DROP TABLE empties the table.
        if (first == "sqlite_master" && firstAction && !defining)
          rowsOfSchemaTable = true;  // a CREATE, or a row that the dump writes itself
        if (first == "sqlite_master" || defining)
          return SQLITE_OK;
        if (first == "sqlite_temp_master")
          return refuse("a TEMP object");
        return skipRows();
      case SQLITE_FUNCTION:
        if (isOneOf(second, std::array<std::string_view, 2>{"load_extension", "fts3_tokenizer"}))
          return refuse("the function " + std::string(second) + "()");
        [[fallthrough]];
      case SQLITE_SELECT:
      case SQLITE_READ:
      case SQLITE_RECURSIVE:
      case SQLITE_REINDEX:  // CREATE INDEX fills the new index
        // Read while the statement is prepared; a query that defines nothing is never run.
        queries = queries || !defining;
        return SQLITE_OK;
      default:  // ATTACH, DETACH, ANALYZE, ...
        return refuse();
    }
  }
};

int authorize(void* admission, int action, const char* first, const char* second, const char*,
              const char*) {
  return static_cast<Admission*>(admission)->decide(action, orEmpty(first), orEmpty(second));
}

struct Work {
  int statementCalls = 0;
  int textCalls = 0;

  bool textBoundReached() const { return textCalls > kTextWorkCalls; }
};

int bound(void* work) {
  auto& done = *static_cast<Work*>(work);
  return ++done.statementCalls > kWorkCalls || ++done.textCalls > kTextWorkCalls;
}

// Where the statement that begins at `offset` ends: past the first ";" that completes it, as
// SQLite counts it (a trigger's body holds statements of its own). SQLite stops reading a
// statement it refuses where it refused it, which may lie inside the body.
std::size_t statementEnd(std::string_view sql, std::size_t offset) {
  for (std::size_t semicolon = sql.find(';', offset); semicolon != std::string_view::npos;
       semicolon = sql.find(';', semicolon + 1)) {
    if (sqlite3_complete(std::string(sql.substr(offset, semicolon + 1 - offset)).c_str()))
      return semicolon + 1;
  }
  return sql.size();
}

// Lines end at LF, CR LF or a lone CR, as editors on every system write them.
int lineAt(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset; ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
      ++line;
  return line;
}

// Where the next statement begins: past blanks and comments, which SQLite skips.
std::size_t statementStart(std::string_view text, std::size_t from) {
  while (from < text.size()) {
    if (static_cast<unsigned char>(text[from]) <= ' ') {
      ++from;
    } else if (text.substr(from, 2) == "--") {
      const std::size_t end = text.find('\n', from);
      from = end == std::string_view::npos ? text.size() : end + 1;
    } else if (text.substr(from, 2) == "/*") {
      const std::size_t end = text.find("*/", from + 2);
      from = end == std::string_view::npos ? text.size() : end + 2;
    } else {
      break;
    }
  }
  return from;
}

[[noreturn]] void failAt(std::string_view sql, std::size_t offset, const std::string& message) {
  throw Failure("SQL line " + std::to_string(lineAt(sql, offset)) + ": " + message);
}

// The statement's first word names it in a refusal: VACUUM INTO is refused for the ATTACH it
// makes, which the text does not hold.
std::string firstWord(std::string_view statement) {
  const std::size_t end =
      statement.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return upper(statement.substr(0, end));
}

std::string refusal(const Admission& admission, sqlite3* db, std::string_view statement) {
  if (!admission.refused)
    return sqlite3_errmsg(db);
  const std::string what =
      admission.refusedName.empty() ? firstWord(statement) : admission.refusedName;
  return what +
         " does not define a schema; only CREATE, ALTER and DROP of tables, indexes, views and "
         "triggers, transactions and PRAGMAs that set up a schema are run";
}

sqlite::Database privateDatabase(Admission& admission, Work& work) {
  sqlite::Database db = sqlite::open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite::guardImport(db.get());
  sqlite::configure(db.get(), SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, false);
  sqlite3_limit(db.get(), SQLITE_LIMIT_ATTACHED, 0);
  sqlite3_limit(db.get(), SQLITE_LIMIT_LENGTH, 1 << 20);
  sqlite3_limit(db.get(), SQLITE_LIMIT_SQL_LENGTH, static_cast<int>(kLongestText));
  sqlite3_limit(db.get(), SQLITE_LIMIT_TRIGGER_DEPTH, 1);
  // Sorts and other temporary data stay in memory, under the heap limit, instead of in files.
  if (sqlite3_exec(db.get(), "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr) != SQLITE_OK)
    throw Failure(sqlite3_errmsg(db.get()));
  sqlite3_set_authorizer(db.get(), authorize, &admission);
  sqlite3_progress_handler(db.get(), kStepsPerCall, bound, &work);
  return db;
}

}  // namespace

ImportedSchema importSqlText(std::string_view sql) {
  if (sql.size() > kLongestText)
    throw Failure("The SQL text is too long for a schema: " + std::to_string(sql.size()) +
                  " bytes, at most " + std::to_string(kLongestText));
  if (const std::size_t nul = sql.find('\0'); nul != std::string_view::npos)
    failAt(sql, nul, "the SQL text holds a NUL byte");

  const sqlite::HeapLimit heapLimit(sqlite::kImportMemory);
  Admission admission;
  Work work;
  const sqlite::Database db = privateDatabase(admission, work);
  // Editors on Windows start UTF-8 text with a byte-order mark, which SQLite would read as
  // part of the first word.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::size_t offset = sql.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  int skipped = 0;
  while ((offset = statementStart(sql, offset)) < sql.size()) {
    admission.startStatement();
    work.statementCalls = 0;
    sqlite3_stmt* handle = nullptr;
    const char* tail = nullptr;
    const char* start = sql.data() + offset;
    if (sqlite3_prepare_v2(db.get(), start, static_cast<int>(sql.size() - offset), &handle,
                           &tail) != SQLITE_OK) {
      if (admission.skippable(db.get())) {
        ++skipped;
        offset = statementEnd(sql, offset);
        continue;
      }
      const int at = sqlite3_error_offset(db.get());
      failAt(sql, at >= 0 ? offset + at : offset, refusal(admission, db.get(), sql.substr(offset)));
    }
    const sqlite::Statement statement(handle);
    if (statement && admission.queries && !admission.defining) {
      admission.refuse();
      failAt(sql, offset, refusal(admission, db.get(), sql.substr(offset)));
    }
    if (statement) {
      admission.moduleRuns = admission.createsVirtualTable;
      int code;
      while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
      }
      if (code != SQLITE_DONE) {
        if (code == SQLITE_INTERRUPT && work.textBoundReached())
          failAt(sql, offset, "the SQL text does far more work than defining a schema takes");
        if (code == SQLITE_INTERRUPT)
          failAt(sql, offset, "the statement does far more work than defining a schema takes");
        if (code == SQLITE_NOMEM)
          failAt(sql, offset, "the statement needs far more memory than defining a schema takes");
        failAt(sql, offset, refusal(admission, db.get(), sql.substr(offset)));
      }
    }
    offset = static_cast<std::size_t>(tail - sql.data());
  }
  sqlite3_set_authorizer(db.get(), nullptr, nullptr);
  sqlite3_progress_handler(db.get(), 0, nullptr, nullptr);
  ImportedSchema schema = readSchema(db.get());
  if (schema.tables.empty())
    throw Failure("The SQL text defines no table");
  if (skipped > 0) {
    schema.notices.push_back(skippedStatements(skipped));
    schema.skipped.statements = skipped;
  }
  return schema;
}

}  // namespace tw
