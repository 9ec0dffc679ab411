#include "project/StatementOrder.h"

#include "model/Failure.h"

namespace tw {

// A statement SQLite refuses after every other has run is refused in every order.
std::vector<std::size_t> createInOrder(SqliteProbe& probe,
                                       const std::vector<SourceStatement>& statements) {
  std::vector<std::size_t> order;
  std::vector<std::size_t> waiting(statements.size());
  for (std::size_t i = 0; i < waiting.size(); ++i) waiting[i] = i;
  while (!waiting.empty()) {
    std::vector<std::size_t> refused;
    std::string lastRefusal;
    for (std::size_t i : waiting) {
      if (auto refusal = probe.run(statements[i].statement.sql)) {
        refused.push_back(i);
        lastRefusal = *refusal;
      } else {
        order.push_back(i);
      }
    }
    if (refused.size() == waiting.size()) {
      const SchemaStatement& first = statements[refused.front()].statement;
      throw Failure("\"" + statements[refused.front()].origin + "\": SQLite refuses the " +
                    first.type + " " + first.name + " in every order of the schema: " +
                    (refused.size() == 1 ? lastRefusal : *probe.run(first.sql)));
    }
    waiting = std::move(refused);
  }
  return order;
}

}  // namespace tw
