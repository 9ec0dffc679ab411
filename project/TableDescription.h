#pragma once

#include <string>
#include <vector>

#include "project/TableFindings.h"
#include "schema/SchemaFacts.h"

namespace tw {

// How a model holds a column's values: by what SQLite stores in the column (its affinity), so
// that every value reads back as the database holds it.
enum class ValueType { Long, Double, String, Bytes };

// One column, every name it goes by decided once, here; the writers only read them.
struct ColumnDescription {
  std::string sqlName;   // letter for letter as the schema has it
  std::string property;  // the model's member, a Java name: "firstName", "class_"
  std::string constant;  // the helper's constant for the column: "PERSON_FIRST_NAME"
  std::string sqlForm;   // the name as statements take it: bare, or quoted ("\"group\"")
  ValueType type = ValueType::String;
  bool nullable = true;     // no NOT NULL: the model's value may be null
  int keyPart = 0;          // 1-based place in the key the methods use, 0 outside it
  bool generated = false;   // computed by SQLite: read, never written
  bool hasDefault = false;  // a DEFAULT: with NOT NULL, insert leaves an unset value to it
  // A String column that SQLite may give integers and reals (NUMERIC affinity, or no type): a
  // real is read by its value, since Android's cursor gives a real's text with six digits only.
  bool mixed = false;
};

enum class KeyKind {
  RowidAlias,  // a single INTEGER PRIMARY KEY: insert takes the new row id into it
  Declared,    // any other primary key, of one column or several: insert writes it as given
  Rowid,       // no primary key: the model carries the hidden rowid, named by `rowidProperty`
  None,        // a view, or a table without a key whose rowid every name of it hides: only read
};

struct TableDescription {
  std::string sqlName;    // letter for letter as the schema has it
  std::string className;  // the model class: "Person", "Order_"
  std::string constant;   // the helper's constants: TABLE_<constant>, <constant>_<COLUMN>
  std::string sqlForm;    // the name as statements take it: bare, or quoted ("\"order\"")
  std::vector<ColumnDescription> columns;
  KeyKind keyKind = KeyKind::Rowid;
  std::vector<int> key;       // the key's columns, indexes into `columns`, in the key's order
  std::string rowidProperty;  // with KeyKind::Rowid: the model's member holding the rowid
  std::string rowidSqlName;   // with KeyKind::Rowid: "rowid", or "_rowid_" or "oid" where a
                              // column takes that name
  bool view = false;
  bool withoutRowid = false;
  std::string origin;  // the file the table was read from, for its warnings
};

// Everything project writes, resolved: the tables it serves and the schema that onCreate makes.
struct ProjectDescription {
  std::vector<TableDescription> tables;  // in the schema's order
  // The statements that onCreate runs, in an order SQLite accepts: the source's own text for a
  // database or SQL, the CREATE TABLE of each table file for a Data folder.
  std::vector<std::string> createStatements;
  int version = 1;                // DATABASE_VERSION
  std::vector<int> upgradeSteps;  // each V of a Migration<V-1>To<V> that onUpgrade runs, ascending
  std::string databaseName;
};

}  // namespace tw
