// tablewright-gen: the generator without a window. Everything it does is in runCli, which the
// tests run in-process.
#include "cli/Cli.h"

#include <iostream>

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return tw::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
