#include "emit/Emitters.h"
#include "emit/ScriptMethods.h"

#include <vector>

namespace tw {

Lines scriptLines(std::string_view tableName, const FieldList& fields, const ScriptItems& items) {
  struct Method {
    bool checked;
    MethodAppender add;
    TextShape shape;
  };
  const Method methods[] = {
      {items.insert, addInsertMethod, kInsertShape},
      {items.update, addUpdateMethod, kUpdateShape},
      {items.remove, addDeleteMethod, kDeleteShape},
      {items.find, addFindMethod, kFindShape},
      {items.findAll, addFindAllMethod, kFindAllShape},
  };
  // Room for all of them at once: made method by method, it would move the text every time.
  std::vector<TextShape> shapes;
  for (const Method& method : methods) {
    if (method.checked)
      shapes.push_back(method.shape);
  }
  Lines out;
  reserveLines(out, fields, shapes);
  for (const Method& method : methods) {
    if (method.checked)
      method.add(out, tableName, fields);
  }
  return out;
}

}  // namespace tw
