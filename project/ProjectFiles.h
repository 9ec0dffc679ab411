#pragma once

#include <string>
#include <string_view>

namespace tw {

// One Java source file of a project, its path relative to the source folder.
struct ProjectFile {
  std::string path;
  std::string text;
};

// Whether the text is a Java package name: identifiers that are no keywords, joined by ".".
bool isJavaPackage(std::string_view package);

// The package's folder below the source folder: "com/example/app".
std::string packageFolder(std::string_view package);

}  // namespace tw
