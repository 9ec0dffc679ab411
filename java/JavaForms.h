#pragma once

#include <string>

#include "project/TableDescription.h"

namespace tw {

// The Java type a model holds a column's values in: Long, Double, String or byte[].
std::string javaType(ValueType type);

// The Cursor and Parcel methods for a type: "getLong", "writeLong", "readLong"; for byte[]
// "getBlob", "writeByteArray", "createByteArray".
std::string cursorGetter(ValueType type);
std::string parcelWriter(ValueType type);
std::string parcelReader(ValueType type);

// Whether a parcel holds null for the type only behind a flag: Long and Double have no null of
// their own there.
bool parcelsWithFlag(ValueType type);

// "getFirstName", "setFirstName".
std::string getter(const std::string& property);
std::string setter(const std::string& property);

}  // namespace tw
