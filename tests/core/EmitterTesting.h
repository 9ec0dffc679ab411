#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "emit/Lines.h"
#include "model/FieldList.h"

namespace tw::testing {

using LineList = std::vector<std::string>;
using Emitter = Lines (*)(std::string_view, const FieldList&);

inline FieldList fieldsOf(std::vector<std::string> entries) {
  FieldList fields;
  fields.ReplaceEntries(std::move(entries));
  return fields;
}

// The table most cases start from: person with an integer key, a text and a real.
inline const std::vector<std::string> kPersonEntries = {"INTEGER PRIMARY KEY=id", "TEXT=name",
                                                        "REAL=Price"};

struct EmitterCase {
  const char* what;
  Emitter emit;
  std::string tableName;
  std::vector<std::string> entries;
  LineList expected;
};

// Runs each case on a list holding its entries. A case without entries also runs on a new list,
// whose single empty entry must read like the empty list.
inline void expectEmitted(const std::vector<EmitterCase>& cases) {
  for (const EmitterCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.emit(c.tableName, fieldsOf(c.entries)).list(), c.expected);
    if (c.entries.empty()) {
      SCOPED_TRACE("at start, with the single empty entry");
      EXPECT_EQ(c.emit(c.tableName, FieldList()).list(), c.expected);
    }
  }
}

}  // namespace tw::testing
