#pragma once

#include "migrate/UpgradePlan.h"

#include <string>
#include <string_view>

namespace tw {

// The class name of the step from version `to` - 1 to version `to`: Migration1To2.
std::string stepClassName(int to);

// The Java source of the step's class in the package: one static apply(SQLiteDatabase) that
// OpenHelper.onUpgrade calls inside its transaction when the database is older than `to`.
// Lines end with LF.
std::string stepClass(const UpgradeStep& step, std::string_view package, int to);

}  // namespace tw
