#pragma once

#include <span>
#include <string>
#include <string_view>

#include "emit/Lines.h"
#include "model/FieldList.h"

namespace tw {

// The forms of the table name that the emitted texts share, computed once per emitter run.
struct TableNames {
  explicit TableNames(std::string_view tableName);

  std::string klass;   // the model class: FirstCapWord(trim(T))
  std::string object;  // the model object, and the stem of the column array: lower(trim(T))
  std::string table;   // the table part of the helper constants: upper(trim(T))
};

// The field rows the emitters walk are 1 .. fieldRowCount(fields). There is always at least one:
// a table without fields still shows its one empty row, whose type and name read empty.
inline int fieldRowCount(const FieldList& fields) {
  return fields.RowCount() - 1;
}

// The size of what one emitter writes: its fixed lines and its lines per field row, each of about
// `bytesPerLine` bytes, CR LF included, when the names are of a usual length.
struct TextShape {
  int fixedLines;
  int linesPerRow;
  int bytesPerLine;
};

// Makes room for texts of these shapes after what `out` already holds, so that a large table is
// emitted without moving its text as it grows. The estimate keeps close to what is written: far
// more would have every large run map and fault in fresh memory, while a table of long names
// that outgrows it only regrows the text as if nothing had been reserved.
void reserveLines(Lines& out, const FieldList& fields, std::span<const TextShape> shapes);
inline void reserveLines(Lines& out, const FieldList& fields, const TextShape& shape) {
  reserveLines(out, fields, std::span(&shape, 1));
}

// The key of a method's where clause: the field's name as the getter and the constant name it,
// and its Java type word.
struct KeyField {
  std::string field;          // upper(name(r))
  std::string_view javaType;  // Sql2Android(type(r)); empty when no field row is the key
};

// The key that insert sets from the new row id and delete removes by: the field named id, or
// where there is none the table's one INTEGER PRIMARY KEY, which SQLite makes the row id. With
// neither it is still ID, though no field is called so.
KeyField rowIdKey(const FieldList& fields);

// The key of update: the first field row.
KeyField firstFieldKey(const FieldList& fields);

// A key held as text goes to SQLite as a bound argument: written into the where clause, its value
// would read as SQL.
inline bool isTextKey(const KeyField& key) {
  return key.javaType == "String";
}

// The value lines of the insert and update methods, one per field row.
void addValueLines(Lines& out, const TableNames& names, const FieldList& fields);

// The query of the find and find-all methods and the test of its row count.
void addQueryLines(Lines& out, const TableNames& names);

// The set lines of the find and find-all methods, one per field row.
void addSetLines(Lines& out, const TableNames& names, const FieldList& fields);

}  // namespace tw
