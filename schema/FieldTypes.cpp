#include "schema/FieldTypes.h"

#include "text/TextForms.h"

namespace tw {
namespace {

bool holds(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

// The rules run in SQLite's order: "INT" wins over "CHAR", "CHAR" over "BLOB", and so on, so
// that, for example, "CHARINT" is INTEGER and "FLOATING POINT" is INTEGER as SQLite has them.
FieldType fieldTypeFor(std::string_view declaredType) {
  const std::string type = upper(declaredType);
  if (holds(type, "INT"))
    return {"INTEGER"};
  if (holds(type, "CHAR") || holds(type, "CLOB") || holds(type, "TEXT"))
    return {"TEXT"};
  if (holds(type, "BLOB") || trim(type).empty())
    return {"BLOB"};
  if (holds(type, "REAL") || holds(type, "FLOA") || holds(type, "DOUB"))
    return {"REAL"};
  if (holds(type, "BOOL"))
    return {"INTEGER", true};
  if (holds(type, "DATE") || holds(type, "TIME"))
    return {"TEXT", true};
  return {"REAL", true};
}

}  // namespace tw
