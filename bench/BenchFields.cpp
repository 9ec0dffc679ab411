#include "bench/BenchFields.h"

namespace tw::bench {

std::vector<TypeAndName> fieldInputs(int count) {
  struct Kind {
    std::string_view type;
    std::string_view stem;
  };
  static constexpr std::array<Kind, 7> kKinds = {{
      {"TEXT", "name"},
      {"REAL", "Price"},
      {"INTEGER", "itemCount"},
      {"BLOB", "Photo"},
      {"NULL", "note"},
      {"INTEGER PRIMARY KEY AUTOINCREMENT", "rowKey"},
      {"VARCHAR(20)", "Title"},
  }};
  std::vector<TypeAndName> inputs;
  inputs.reserve(count);
  if (count > 0)
    inputs.push_back({"INTEGER PRIMARY KEY", "id"});
  for (int i = 1; i < count; ++i) {
    const Kind& kind = kKinds[i % kKinds.size()];
    inputs.push_back({std::string(kind.type), std::string(kind.stem) + std::to_string(i)});
  }
  return inputs;
}

std::vector<std::string> fieldEntries(int count) {
  std::vector<std::string> entries;
  entries.reserve(count);
  for (const TypeAndName& input : fieldInputs(count))
    entries.push_back(input.type + "=" + input.name);
  return entries;
}

}  // namespace tw::bench
