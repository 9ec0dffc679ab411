#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kotlin/KotlinNames.h"
#include "project/TableDescription.h"

namespace tw {

// One writer per Kotlin file, each the text of that file with LF line ends.

// OpenHelper.kt: the database's name and version, every table's constants, onCreate running the
// schema's statements, and onUpgrade stepping through Migration<V-1>To<V> for each upgrade step.
std::string kotlinOpenHelper(const ProjectDescription& project,
                             const std::vector<KotlinTable>& tables, std::string_view package);

// <Class>.kt: the table's data class, Parcelable with its CREATOR written out.
std::string kotlinModel(const KotlinTable& table, std::string_view package);

// <Class>DataSource.kt: the table's reads and writes over an open SQLiteDatabase.
std::string kotlinDataSource(const KotlinTable& table, std::string_view package);

}  // namespace tw
