#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "project/ProjectFiles.h"
#include "project/TableDescription.h"

namespace tw {

// The sources of the data layer, each written from the description alone.

// OpenHelper.java: the database's name and version, the constants of every table and column,
// onCreate running the schema's statements and onUpgrade its upgrade steps.
std::string openHelperFile(const ProjectDescription& project, std::string_view package);

// <Class>.java: one row of the table, Parcelable, a member with getter and setter per column.
std::string modelFile(const TableDescription& table, std::string_view package);

// <Class>DataSource.java: the table's rows read and written over an open database.
std::string dataSourceFile(const TableDescription& table, std::string_view package);

// All of them, under the package's folder.
std::vector<ProjectFile> javaFiles(const ProjectDescription& project, std::string_view package);

}  // namespace tw
