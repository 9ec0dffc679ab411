#pragma once

#include "migrate/ScratchSchema.h"
#include "schema/SchemaFacts.h"
#include "text/TextForms.h"

#include <string>

namespace tw {

// The statements a step is written in, every name in double quotes.

inline std::string alterTable(const std::string& table) {
  return "ALTER TABLE " + quoted(table);
}

inline std::string renameTable(const std::string& from, const std::string& to) {
  return alterTable(from) + " RENAME TO " + quoted(to);
}

inline std::string renameColumn(const std::string& table, const std::string& from,
                                const std::string& to) {
  return alterTable(table) + " RENAME COLUMN " + quoted(from) + " TO " + quoted(to);
}

inline std::string dropStatement(const SchemaStatement& statement) {
  return "DROP " + upper(statement.type) + " " + quoted(statement.name);
}

}  // namespace tw
