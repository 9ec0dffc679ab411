#include "project/ProjectFiles.h"

#include "schema/NameChecks.h"

#include <algorithm>

namespace tw {

bool isJavaPackage(std::string_view package) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = std::min(package.find('.', start), package.size());
    const std::string_view part = package.substr(start, dot - start);
    if (!isJavaIdentifier(part) || isJavaKeyword(part))
      return false;
    if (dot == package.size())
      return true;
    start = dot + 1;
  }
}

std::string packageFolder(std::string_view package) {
  std::string folder(package);
  std::replace(folder.begin(), folder.end(), '.', '/');
  return folder;
}

}  // namespace tw
