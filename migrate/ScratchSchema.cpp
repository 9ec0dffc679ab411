#include "migrate/ScratchSchema.h"

#include "model/Failure.h"
#include "text/TextForms.h"

namespace tw {
namespace {

std::vector<std::string> rows(sqlite3* db, const std::string& sql, const std::string& table) {
  const auto statement = sqlite::prepare(db, sql);
  sqlite3_bind_text(statement.get(), 1, table.data(), static_cast<int>(table.size()),
                    SQLITE_TRANSIENT);
  std::vector<std::string> out;
  while (sqlite::step(statement.get())) {
    std::string row;
    for (int i = 0; i < sqlite3_column_count(statement.get()); ++i)
      row += (i ? "|" : "") + sqlite::text(statement.get(), i);
    out.push_back(std::move(row));
  }
  return out;
}

// The text between two marks, each mark within it doubled.
std::string enclosed(const std::string& text, char mark) {
  std::string out(1, mark);
  for (char c : text) {
    if (c == mark)
      out += mark;
    out += c;
  }
  return out + mark;
}

}  // namespace

ScratchSchema::ScratchSchema(const std::vector<SchemaStatement>& statements)
    : db_(sqlite::open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
  sqlite::guardImport(db_.get());
  run("PRAGMA foreign_keys = OFF");
  for (const SchemaStatement& statement : statements) run(statement.sql);
}

void ScratchSchema::run(const std::string& sql) const {
  if (sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    throw Failure(sqlite3_errmsg(db_.get()));
}

bool ScratchSchema::tryRun(const std::string& sql) const {
  run("SAVEPOINT attempt");
  const bool done = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!done)
    run("ROLLBACK TO attempt");
  run("RELEASE attempt");
  return done;
}

std::string ScratchSchema::sqlOf(const std::string& name) const {
  const auto found =
      rows(db_.get(), "SELECT sql FROM main.sqlite_schema WHERE name = ?1 COLLATE NOCASE", name);
  return found.empty() ? std::string() : found.front();
}

std::vector<std::string> ScratchSchema::shapeOf(const std::string& table) const {
  sqlite3* db = db_.get();
  std::vector<std::string> shape =
      rows(db, "SELECT name, type, \"notnull\", dflt_value, pk, hidden FROM pragma_table_xinfo(?1)",
           table);
  for (const std::string& index :
       rows(db, "SELECT name, \"unique\", origin, partial FROM pragma_index_list(?1) ORDER BY name",
            table)) {
    const std::string name = index.substr(0, index.find('|'));
    shape.push_back("index " + index.substr(index.find('|')));
    for (std::string& part :
         rows(db, "SELECT seqno, name, \"desc\", coll, key FROM pragma_index_xinfo(?1)", name))
      shape.push_back("  " + part);
  }
  for (std::string& key : rows(db,
                               "SELECT id, seq, \"table\", \"from\", \"to\", on_update, on_delete, "
                               "\"match\" FROM pragma_foreign_key_list(?1)",
                               table))
    shape.push_back("foreign key " + key);
  return shape;
}

std::string quoted(const std::string& name) {
  return enclosed(name, '"');
}

std::string literal(const std::string& text) {
  return enclosed(text, '\'');
}

bool sameName(const std::string& a, const std::string& b) {
  return lower(a) == lower(b);
}

}  // namespace tw
