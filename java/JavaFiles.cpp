#include "java/JavaFiles.h"

namespace tw {

std::vector<ProjectFile> javaFiles(const ProjectDescription& project, std::string_view package) {
  const std::string folder = packageFolder(package);
  std::vector<ProjectFile> files = {
      {folder + "/OpenHelper.java", openHelperFile(project, package)}};
  for (const TableDescription& table : project.tables) {
    files.push_back({folder + "/" + table.className + ".java", modelFile(table, package)});
    files.push_back(
        {folder + "/" + table.className + "DataSource.java", dataSourceFile(table, package)});
  }
  return files;
}

}  // namespace tw
