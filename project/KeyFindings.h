#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "project/TableFindings.h"
#include "schema/SchemaFacts.h"

namespace tw {

// What the window's insert, update and delete do wrong at run time with the table's key: an id
// that insert sets from the row id though it is not the rowid, a delete by a field that is not
// the whole primary key, an update by a first field that is not. `facts` is the table as SQLite
// holds it; without columns (a table file) the table's CREATE statement is made in a probe to
// learn them. Nothing when the window's methods have no key at all, which is a finding of its own,
// or when SQLite refuses the table.
std::vector<Finding> keyFindings(std::string_view tableName,
                                 const std::vector<std::string>& entries, const TableFacts& facts);

}  // namespace tw
