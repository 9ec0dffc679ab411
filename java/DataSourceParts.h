#pragma once

#include <string>
#include <vector>

#include "java/JavaText.h"
#include "project/TableDescription.h"

// The pieces the data source's writer is made of, shared by its sources in java/ alone.
namespace tw::data_source {

// The names one data source is written from, resolved once.
struct KeyPart {
  std::string name;    // the parameter and member
  std::string type;    // its Java type
  std::string column;  // the WHERE clause's side of it, a Java expression
  bool bytes = false;
};

struct Names {
  std::string klass;         // the model class
  std::string table;         // OpenHelper.TABLE_...
  std::vector<KeyPart> key;  // empty for a table that is only read
  bool keyIsRowid = false;   // insert sets the key from the new row's id
};

// The names of the table's data source, resolved once.
Names namesOf(const TableDescription& table);

// "OpenHelper." and the constant.
std::string helperConstant(const std::string& constant);

std::string joined(const std::vector<std::string>& parts, const std::string& separator);

// insert, update, delete and find by the key.
void writeLines(JavaText& out, const Names& names);

// The private helpers of the methods that write: valuesOf, keyArgs and, for a BLOB key, hex.
void writeHelperLines(JavaText& out, const TableDescription& table, const Names& names);

// The query every read goes through, and the helper it needs for values that may be numbers.
void queryLines(JavaText& out, const TableDescription& table, const Names& names);

}  // namespace tw::data_source
