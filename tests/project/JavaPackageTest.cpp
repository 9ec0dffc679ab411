#include "project/ProjectFiles.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct Case {
  std::string_view package;
  bool accepted;
};

// Each part must be a name Java could declare; the dots only join parts.
TEST(JavaPackage, EveryPartMustBeAnIdentifierThatIsNoKeyword) {
  const Case cases[] = {
      {"com.example.app", true},
      {"app", true},
      {"com.Example_2.$app", true},
      {"com.Class", true},  // the keyword is class; Java's names are case-sensitive
      {"com.été", true},    // letters of any script, as UTF-8
      {"", false},
      {"com..app", false},
      {".com.example", false},
      {"com.example.", false},
      {"com.example.class", false},
      {"com.null.app", false},  // a literal is no more a name than a keyword is
      {"com._", false},
      {"com.2nd", false},
      {"com.ex-ample", false},
      {"com.example app", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.package);
    EXPECT_EQ(tw::isJavaPackage(c.package), c.accepted);
  }
}

}  // namespace
