#pragma once

#include "project/TableDescription.h"

namespace tw::testing {

// The schemas the Kotlin output is proven on, described as the project's tables are: every kind
// of key, NULL and NOT NULL of every value type, blobs, a key of a blob, names that are Kotlin
// keywords or that would hide writeToParcel's parameters, a "$" that a Kotlin string would take
// for a template, and a view.
inline ProjectDescription kotlinSchemas() {
  const auto column = [](std::string sql, std::string property, std::string constant,
                         ValueType type, bool nullable, int keyPart = 0) {
    ColumnDescription c;
    c.sqlName = std::move(sql);
    c.property = std::move(property);
    c.constant = std::move(constant);
    c.type = type;
    c.nullable = nullable;
    c.keyPart = keyPart;
    return c;
  };
  const auto table = [](std::string sql, std::string className, std::string constant, KeyKind kind,
                        std::vector<int> key, std::vector<ColumnDescription> columns) {
    TableDescription t;
    t.sqlName = std::move(sql);
    t.className = std::move(className);
    t.constant = std::move(constant);
    t.keyKind = kind;
    t.key = std::move(key);
    t.columns = std::move(columns);
    t.origin = "app.db";
    return t;
  };
  using enum ValueType;
  ProjectDescription project;
  project.databaseName = "app.db";
  project.version = 2;
  project.createStatements = {
      "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT NOT NULL, price REAL,\n"
      "  photo BLOB, visits INTEGER NOT NULL DEFAULT 0)",
      "CREATE TABLE link (a INTEGER NOT NULL, b TEXT NOT NULL, weight REAL NOT NULL,"
      " PRIMARY KEY (a, b))",
      "CREATE TABLE event (at INTEGER NOT NULL, \"in\" TEXT, flags INTEGER, dest REAL,"
      " data BLOB NOT NULL, \"cost$\" TEXT)",
      "CREATE TABLE \"order\" (\"object\" BLOB PRIMARY KEY, \"group\" TEXT NOT NULL)"
      " WITHOUT ROWID",
      "CREATE VIEW names AS SELECT name, price FROM person",
  };
  TableDescription person = table("person", "Person", "PERSON", KeyKind::RowidAlias, {0},
                                  {column("id", "id", "PERSON_ID", Long, true, 1),
                                   column("name", "name", "PERSON_NAME", String, false),
                                   column("price", "price", "PERSON_PRICE", Double, true),
                                   column("photo", "photo", "PERSON_PHOTO", Bytes, true),
                                   column("visits", "visits", "PERSON_VISITS", Long, false)});
  TableDescription link = table(
      "link", "Link", "LINK", KeyKind::Declared, {0, 1},
      {column("a", "a", "LINK_A", Long, false, 1), column("b", "b", "LINK_B", String, false, 2),
       column("weight", "weight", "LINK_WEIGHT", Double, false)});
  TableDescription event = table(
      "event", "Event", "EVENT", KeyKind::Rowid, {},
      {column("at", "at", "EVENT_AT", Long, false), column("in", "in", "EVENT_IN", String, true),
       column("flags", "flags", "EVENT_FLAGS", Long, true),
       column("dest", "dest", "EVENT_DEST", Double, true),
       column("data", "data", "EVENT_DATA", Bytes, false),
       column("cost$", "cost$", "EVENT_COST_", String, true)});
  event.rowidProperty = "rowid";
  TableDescription order = table("order", "Order", "ORDER", KeyKind::Declared, {0},
                                 {column("object", "object", "ORDER_OBJECT", Bytes, false, 1),
                                  column("group", "group", "ORDER_GROUP", String, false)});
  order.withoutRowid = true;
  TableDescription names = table("names", "Names", "NAMES", KeyKind::None, {},
                                 {column("name", "name", "NAMES_NAME", String, true),
                                  column("price", "price", "NAMES_PRICE", Double, true)});
  project.tables = {person, link, event, order, names};
  return project;
}

}  // namespace tw::testing
