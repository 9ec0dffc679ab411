#include "kotlin/KotlinFiles.h"

namespace tw {

std::vector<ProjectFile> kotlinFiles(const ProjectDescription& project, std::string_view package,
                                     std::vector<ProjectWarning>& warnings) {
  std::vector<KotlinTable> tables;
  for (const TableDescription& table : project.tables) {
    std::vector<Finding> findings;
    tables.push_back(kotlinTable(table, findings));
    for (Finding& finding : findings) warnings.push_back({table.origin, std::move(finding)});
  }
  const std::string folder = packageFolder(package);
  std::vector<ProjectFile> files = {
      {folder + "/OpenHelper.kt", kotlinOpenHelper(project, tables, package)}};
  for (const KotlinTable& table : tables) {
    files.push_back({folder + "/" + table.className + ".kt", kotlinModel(table, package)});
    files.push_back(
        {folder + "/" + table.className + "DataSource.kt", kotlinDataSource(table, package)});
  }
  return files;
}

}  // namespace tw
