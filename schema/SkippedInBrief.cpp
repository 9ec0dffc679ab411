#include "schema/SchemaImport.h"

namespace tw {

namespace {

std::string counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string skippedStatements(int count) {
  return "Skipped " + counted(count, "statement", "statements") +
         " about rows or about tables the text does not define.";
}

std::string skippedInBrief(const SkippedObjects& skipped) {
  std::string parts;
  const auto add = [&parts](int count, const char* one, const char* many) {
    if (count > 0)
      parts += (parts.empty() ? "" : ", ") + counted(count, one, many);
  };
  add(skipped.views, "view", "views");
  add(skipped.virtualTables, "virtual table", "virtual tables");
  add(skipped.frameworkTables, "table Android or Room keeps", "tables Android or Room keep");
  add(skipped.statements, "statement about rows or absent tables",
      "statements about rows or absent tables");
  return parts.empty() ? parts : "Skipped in the rest of the schema: " + parts + ".";
}

}  // namespace tw
