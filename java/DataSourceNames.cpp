#include "java/DataSourceParts.h"

#include "java/JavaForms.h"
#include "project/JavaNames.h"

namespace tw::data_source {

std::string helperConstant(const std::string& constant) {
  return "OpenHelper." + constant;
}

Names namesOf(const TableDescription& table) {
  Names names{table.className,
              helperConstant("TABLE_" + table.constant),
              {},
              table.keyKind == KeyKind::Rowid || table.keyKind == KeyKind::RowidAlias};
  if (table.keyKind == KeyKind::Rowid)
    names.key.push_back({table.rowidProperty, "Long", javaLiteral(table.rowidSqlName)});
  for (int index : table.key) {
    const ColumnDescription& column = table.columns[index];
    // A String argument cannot be a blob: a BLOB key is matched by its hex text instead.
    const bool bytes = column.type == ValueType::Bytes;
    const std::string constant = helperConstant(column.constant);
    names.key.push_back({column.property, javaType(column.type),
                         bytes ? "\"hex(\" + " + constant + " + \")\"" : constant, bytes});
  }
  return names;
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
  return text;
}

}  // namespace tw::data_source
