#pragma once

#include <cstddef>
#include <vector>

#include "project/ProjectSource.h"
#include "project/SqliteProbe.h"

namespace tw {

// Runs every statement in the probe, each as soon as what it needs is there (a table before its
// index, a view before its trigger); gives the order in which SQLite took them. Raises
// tw::Failure, naming the statement and SQLite's reason, when SQLite refuses one in every order.
std::vector<std::size_t> createInOrder(SqliteProbe& probe,
                                       const std::vector<SourceStatement>& statements);

}  // namespace tw
