#pragma once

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

// The type and the name of field row r as FieldList::CellText reads them (the text before and
// after the first "="; both empty for the empty row of an empty list), but as views into the
// entry: walking a large table then copies nothing before its lines are written.
struct FieldCells {
  std::string_view type;
  std::string_view name;
};
FieldCells fieldCells(const FieldList& fields, int row);

// Makes room for `fixedLines` more lines plus `linesPerRow` for each field row, so that a large
// table is emitted without regrowing the text line by line. Reserved bytes that are never written
// cost no memory pages, so the estimate errs on the large side.
void reserveLines(Lines& out, const FieldList& fields, int fixedLines, int linesPerRow);

// The value lines of the insert and update methods, one per field row.
void addValueLines(Lines& out, const TableNames& names, const FieldList& fields);

// The query of the find and find-all methods and the test of its row count.
void addQueryLines(Lines& out, const TableNames& names);

// The set lines of the find and find-all methods, one per field row.
void addSetLines(Lines& out, const TableNames& names, const FieldList& fields);

}  // namespace tw
