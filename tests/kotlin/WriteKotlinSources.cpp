// Writes the Kotlin data layer of the test schemas under WORK/src, as project writes it, with
// the one migration step that the suite holds.
#include "kotlin/KotlinProject.h"
#include "project/ProjectWriting.h"
#include "tests/kotlin/KotlinSchemas.h"

#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_kotlin_sources WORK\n";
    return 2;
  }
  const tw::Project project =
      tw::kotlinProject(tw::testing::kotlinSchemas(), "com.example.app", {2});
  tw::writeProject(std::string(argv[1]) + "/src", project.files, false);
  return 0;
}
