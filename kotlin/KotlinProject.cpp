#include "kotlin/KotlinProject.h"

#include "kotlin/KotlinNames.h"
#include "kotlin/KotlinWriters.h"

#include <string>

namespace tw {

Project kotlinProject(const ProjectDescription& project, std::string_view package) {
  std::string folder(package);
  for (char& c : folder) c = c == '.' ? '/' : c;
  folder += "/";

  Project files;
  std::vector<KotlinTable> tables;
  for (const TableDescription& table : project.tables) {
    std::vector<Finding> findings;
    tables.push_back(kotlinTable(table, findings));
    for (Finding& finding : findings) files.warnings.push_back({table.origin, std::move(finding)});
  }
  files.files.push_back({folder + "OpenHelper.kt", kotlinOpenHelper(project, tables, package)});
  for (const KotlinTable& table : tables) {
    files.files.push_back({folder + table.className + ".kt", kotlinModel(table, package)});
    files.files.push_back(
        {folder + table.className + "DataSource.kt", kotlinDataSource(table, package)});
  }
  return files;
}

}  // namespace tw
