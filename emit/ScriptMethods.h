#pragma once

#include <string_view>

#include "emit/Lines.h"
#include "model/FieldList.h"

namespace tw {

// The data-access methods that "Script" collects. Each appends its method after what `out`
// already holds, so the checked methods are written into one text without joining copies.
void addInsertMethod(Lines& out, std::string_view tableName, const FieldList& fields);
void addUpdateMethod(Lines& out, std::string_view tableName, const FieldList& fields);
void addDeleteMethod(Lines& out, std::string_view tableName, const FieldList& fields);
void addFindMethod(Lines& out, std::string_view tableName, const FieldList& fields);
void addFindAllMethod(Lines& out, std::string_view tableName, const FieldList& fields);

// One method on its own, as its emitter in emit/Emitters.h gives it.
using MethodAppender = void (*)(Lines&, std::string_view, const FieldList&);
inline Lines methodLines(MethodAppender add, std::string_view tableName, const FieldList& fields) {
  Lines out;
  add(out, tableName, fields);
  return out;
}

}  // namespace tw
