#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kotlin/KotlinNames.h"
#include "project/ProjectFiles.h"
#include "project/ProjectSource.h"
#include "project/TableDescription.h"

namespace tw {

// The data layer in Kotlin, from the same description as the Java files. One writer per file,
// each the text of that file with LF line ends.

// OpenHelper.kt: the database's name and version, every table's constants, onCreate running the
// schema's statements, and onUpgrade stepping through Migration<V-1>To<V> for each upgrade step.
std::string kotlinOpenHelper(const ProjectDescription& project,
                             const std::vector<KotlinTable>& tables, std::string_view package);

// <Class>.kt: the table's data class, Parcelable with its CREATOR written out.
std::string kotlinModel(const KotlinTable& table, std::string_view package);

// <Class>DataSource.kt: the table's reads and writes over an open SQLiteDatabase.
std::string kotlinDataSource(const KotlinTable& table, std::string_view package);

// All of them, under the package's folder. Adds to `warnings` one warning per name that Kotlin
// cannot take as the description gives it.
std::vector<ProjectFile> kotlinFiles(const ProjectDescription& project, std::string_view package,
                                     std::vector<ProjectWarning>& warnings);

}  // namespace tw
