// Two schemas from any bytes, the old one before a line "-- to" and the new one after it: planning
// the upgrade between them must not crash, and must either fail with a message for the user or
// give a step that its own check on a private copy of the old schema accepts (a failure of that
// check is a fault of the planner).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "migrate/StepClass.h"
#include "migrate/UpgradePlan.h"
#include "model/Failure.h"
#include "schema/SchemaImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t split = text.find("\n-- to\n");
  if (split == std::string_view::npos)
    return 0;
  tw::ImportedSchema before;
  tw::ImportedSchema after;
  try {
    before = tw::importSqlText(text.substr(0, split));
    after = tw::importSqlText(text.substr(split + 7));
  } catch (const tw::Failure&) {
    return 0;
  }
  tw::UpgradeHints hints;
  hints.allowDrop = true;
  try {
    const tw::UpgradeStep step = tw::planUpgrade(before, after, hints);
    tw::stepClass(step, "fuzz", 2);
  } catch (const tw::Failure& failure) {
    const std::string message = failure.what();
    if (message.find("please report") != std::string::npos) {
      std::fprintf(stderr, "the planner's own check failed: %s\n", message.c_str());
      __builtin_trap();
    }
  }
  return 0;
}
