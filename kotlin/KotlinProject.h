#pragma once

#include <string_view>
#include <vector>

#include "project/ProjectFiles.h"
#include "project/TableDescription.h"

namespace tw {

// The data layer in Kotlin, in the package's folder: OpenHelper.kt and per table its data class
// and <Class>DataSource.kt, from the same description as the Java files. The warnings say which
// names Kotlin could not take as they were.
Project kotlinProject(const ProjectDescription& project, std::string_view package);

}  // namespace tw
