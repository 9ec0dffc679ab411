#pragma once

#include "cli/Options.h"
#include "migrate/UpgradeRules.h"
#include "schema/SchemaImport.h"

#include <string>

namespace tw {

// The hints of migrate and of check --from --to: --min-sdk, --rename, --rename-table, --fill
// and --allow-drop. Raises UsageError, naming `command`, for a hint that is not of its form, and
// tw::Failure for a fill that is not an SQL value.
UpgradeHints upgradeHints(const std::string& command, const Options& options);

// A whole number from `least` up; raises UsageError naming the command and option otherwise.
int wholeNumber(const std::string& command, const std::string& option, const std::string& text,
                int least);

// The schema of --from or --to; its failure names the option.
ImportedSchema upgradeSide(const std::string& option, const std::string& path);

}  // namespace tw
