#pragma once

#include <string_view>

#include "emit/EmitHelpers.h"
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

// How much each method writes; "Script" makes room for all the checked ones at once.
inline constexpr TextShape kInsertShape{6, 1, 80};
inline constexpr TextShape kUpdateShape{6, 1, 80};
inline constexpr TextShape kDeleteShape{5, 0, 64};
inline constexpr TextShape kFindShape{8, 1, 112};
inline constexpr TextShape kFindAllShape{11, 1, 112};

// One method on its own, as its emitter in emit/Emitters.h gives it.
using MethodAppender = void (*)(Lines&, std::string_view, const FieldList&);
inline Lines methodLines(MethodAppender add, std::string_view tableName, const FieldList& fields) {
  Lines out;
  add(out, tableName, fields);
  return out;
}

}  // namespace tw
