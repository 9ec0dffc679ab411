#include "java/JavaForms.h"

#include "emit/JavaNamesAndTypes.h"

namespace tw {

std::string javaType(ValueType type) {
  switch (type) {
    case ValueType::Long:
      return "Long";
    case ValueType::Double:
      return "Double";
    case ValueType::String:
      return "String";
    case ValueType::Bytes:
      return "byte[]";
  }
  return "String";
}

std::string cursorGetter(ValueType type) {
  return type == ValueType::Bytes ? "getBlob" : "get" + javaType(type);
}

std::string parcelWriter(ValueType type) {
  return type == ValueType::Bytes ? "writeByteArray" : "write" + javaType(type);
}

std::string parcelReader(ValueType type) {
  return type == ValueType::Bytes ? "createByteArray" : "read" + javaType(type);
}

bool parcelsWithFlag(ValueType type) {
  return type == ValueType::Long || type == ValueType::Double;
}

std::string getter(const std::string& property) {
  return "get" + FirstCapWord(property);
}

std::string setter(const std::string& property) {
  return "set" + FirstCapWord(property);
}

}  // namespace tw
