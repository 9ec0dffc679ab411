#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "project/ProjectSource.h"
#include "project/TableFindings.h"
#include "project/TableSources.h"

namespace tw {

// One Java source file of a project, its path relative to the source folder.
struct ProjectFile {
  std::string path;
  std::string text;
};

struct Project {
  std::vector<ProjectFile> files;
  std::vector<ProjectWarning> warnings;
};

// Whether the text is a Java package name: identifiers that are no keywords, joined by ".".
bool isJavaPackage(std::string_view package);

// The data layer of the tables in the package: OpenHelper.java with the database's name and
// version, every table's constants and CREATE statement and onCreate; and per table its model
// class and <Class>DataSource.java. Tables are adapted where the window's text would not
// compile; a table that cannot be served, or whose classes or constants another table already
// takes, is left out with a warning. With no table left there are no files.
Project buildProject(const std::vector<SourceTable>& tables, std::string_view package,
                     std::string_view databaseName);

}  // namespace tw
