#pragma once

#include <string_view>
#include <vector>

#include "project/ProjectFiles.h"
#include "project/TableDescription.h"

namespace tw {

// The data layer in Kotlin, in the package's folder: OpenHelper.kt and per table its data class
// and <Class>DataSource.kt, from the same description as the Java files. `stepVersions` are the
// versions V whose Migration<V-1>To<V> the package holds. The warnings say which names Kotlin
// could not take as they were.
Project kotlinProject(const ProjectDescription& project, std::string_view package,
                      const std::vector<int>& stepVersions);

}  // namespace tw
