#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "schema/SchemaFacts.h"

namespace tw {

// One table as a front end hands it to the emitters: its name as the window's name box would
// hold it, its field entries ("TYPE=name", in column order), and where they came from, so that a
// finding can name the place.
struct SourceTable {
  std::string name;
  std::vector<std::string> entries;
  std::string origin;  // the file the entries were read from
  std::vector<std::string> notices;
  TableFacts facts;  // as SQLite holds the table, for a table of a schema; none for a table file
};

// The table in one table file. Raises tw::Failure "Cannot open file ..." as Load does.
SourceTable readTableFromFile(const std::string& path, std::string_view tableName);

// The table's file in a Data folder, found by name as Load finds it. Raises tw::Failure when the
// folder or the file is missing, since a script has no window in which nothing could happen.
SourceTable readTableFromData(const std::string& folder, std::string_view tableName);

// The tables of an SQLite database file, of an SQL file's CREATE TABLE statements or of a table
// file, told apart by the file's content whichever of the two is called; each table's notices
// come with it, those about the schema in `notices`.
std::vector<SourceTable> readDatabaseTables(const std::string& path,
                                            std::vector<std::string>& notices);
std::vector<SourceTable> readSqlTables(const std::string& path, std::vector<std::string>& notices);

// One table of a database or an SQL file, found by name as SQLite finds it, without regard to
// the case of ASCII letters. Raises tw::Failure naming the tables there are when it is missing.
SourceTable findTable(std::vector<SourceTable> tables, std::string_view tableName,
                      const std::string& path);

// Every table file of a Data folder, in the order of their names. A file holds no table name, so
// each table is named by its file name in lower case: PERSON.txt gives person.
std::vector<SourceTable> readDataFolder(const std::string& folder);

}  // namespace tw
