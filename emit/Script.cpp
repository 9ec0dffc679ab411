#include "emit/Emitters.h"
#include "emit/ScriptMethods.h"

namespace tw {

Lines scriptLines(std::string_view tableName, const FieldList& fields, const ScriptItems& items) {
  Lines out;
  if (items.insert)
    addInsertMethod(out, tableName, fields);
  if (items.update)
    addUpdateMethod(out, tableName, fields);
  if (items.remove)
    addDeleteMethod(out, tableName, fields);
  if (items.find)
    addFindMethod(out, tableName, fields);
  if (items.findAll)
    addFindAllMethod(out, tableName, fields);
  return out;
}

}  // namespace tw
