#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tw::bench {

// The table every benchmark describes.
inline constexpr std::string_view kTableName = "person";

// The field counts of every figure: a pasted table, a large one, and the two generated sizes whose
// ratio shows whether the cost grows linearly.
inline constexpr std::array<int, 4> kFieldCounts = {10, 1000, 10000, 100000};

// The window's figures add SQLite's default and largest limits of columns in a table.
inline constexpr std::array<int, 6> kWindowFieldCounts = {10, 1000, 2000, 10000, 32767, 100000};

// `count` field entries as a user or a generator would write them: an integer key first, then
// every type of the type box and one it does not know, each with its own name.
std::vector<std::string> fieldEntries(int count);

// The type and the name of each entry, for the benchmarks that add fields one by one.
struct TypeAndName {
  std::string type;
  std::string name;
};
std::vector<TypeAndName> fieldInputs(int count);

}  // namespace tw::bench
