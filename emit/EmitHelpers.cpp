#include "emit/EmitHelpers.h"

#include "emit/JavaNamesAndTypes.h"

namespace tw {

TableNames::TableNames(std::string_view tableName) {
  const std::string trimmed = trim(tableName);
  klass = FirstCapWord(trimmed);
  object = lower(trimmed);
  table = upper(trimmed);
}

void reserveLines(Lines& out, const FieldList& fields, std::span<const TextShape> shapes) {
  const auto rows = static_cast<std::size_t>(fieldRowCount(fields));
  std::size_t lineCount = 0;
  std::size_t bytes = 0;
  for (const TextShape& shape : shapes) {
    const std::size_t lines = shape.fixedLines + shape.linesPerRow * rows;
    lineCount += lines;
    bytes += lines * shape.bytesPerLine;
  }
  out.reserve(out.size() + lineCount, out.text().size() + bytes);
}

namespace {

bool isNamedId(std::string_view name) {
  return name.size() == 2 && upperByte(name[0]) == 'I' && upperByte(name[1]) == 'D';
}

bool isIntegerPrimaryKey(std::string_view type) {
  return type == "INTEGER PRIMARY KEY" || type == "INTEGER PRIMARY KEY AUTOINCREMENT";
}

KeyField keyOf(const FieldList::Cells& cells) {
  return {upper(cells.name), javaTypeWord(cells.type)};
}

}  // namespace

KeyField rowIdKey(const FieldList& fields) {
  int primaryKeyRow = 0;
  int primaryKeys = 0;
  for (int r = 1; r <= fieldRowCount(fields); ++r) {
    const FieldList::Cells cells = fields.RowCells(r);
    if (isNamedId(cells.name))
      return keyOf(cells);
    if (isIntegerPrimaryKey(cells.type)) {
      primaryKeyRow = r;
      ++primaryKeys;
    }
  }
  if (primaryKeys == 1)
    return keyOf(fields.RowCells(primaryKeyRow));
  return {"ID", {}};
}

KeyField firstFieldKey(const FieldList& fields) {
  return keyOf(fields.RowCells(1));
}

void addValueLines(Lines& out, const TableNames& names, const FieldList& fields) {
  const auto& [klass, object, table] = names;
  for (int r = 1; r <= fieldRowCount(fields); ++r) {
    const std::string field = upper(fields.RowCells(r).name);
    out.add("values.put(OpenHelper.", table, "_", field, ", ", object, ".get", field, "());");
  }
}

void addQueryLines(Lines& out, const TableNames& names) {
  const auto& [klass, object, table] = names;
  out.add("Cursor cursor = database.query(OpenHelper.TABLE_", table, ",", object,
          "_cols, where, null, null, null, null);");
  out.add("if (cursor.getCount()>0){");
}

void addSetLines(Lines& out, const TableNames& names, const FieldList& fields) {
  const auto& [klass, object, table] = names;
  // The parts that every set line shares, joined once.
  const std::string setter = object + ".set";
  const std::string column = "(cursor.getColumnIndex(OpenHelper." + table + "_";
  for (int r = 1; r <= fieldRowCount(fields); ++r) {
    const auto [type, name] = fields.RowCells(r);
    const std::string field = upper(name);
    out.add(setter, field, "(cursor.get", javaTypeWord(type), column, field, ")));");
  }
}

}  // namespace tw
