#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The upgrade steps already written into the package's folder: each V of a file
// Migration<V-1>To<V>.java, ascending. Other files are passed over; a missing folder (or a file in
// its place) has none. Raises tw::Failure when the steps leave a gap, since onUpgrade would then
// skip a version. Kotlin output takes ".kt" steps as well, since Kotlin calls Java's and its own
// alike.
std::vector<int> upgradeStepsIn(const std::string& packageFolder,
                                std::initializer_list<std::string_view> extensions = {".java"});

}  // namespace tw
