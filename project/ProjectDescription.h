#pragma once

#include <optional>
#include <string>
#include <vector>

#include "project/ProjectSource.h"
#include "project/TableDescription.h"

namespace tw {

struct ProjectSettings {
  std::string databaseName;
  std::optional<int> version;     // --version N
  std::vector<int> upgradeSteps;  // each V of a Migration<V-1>To<V> class, ascending
};

// Resolves every name the writers use, once: the schema is created in a private SQLite
// database in an order SQLite accepts, and each table and view is described from what SQLite
// then reports about it. Every adaptation of a name and every method a table cannot have is a
// warning naming its table. Raises tw::Failure when SQLite refuses some statement in every
// order, and when the version asked for is lower than the database's or an upgrade step's.
ProjectDescription describeProject(const ProjectSource& source, const ProjectSettings& settings,
                                   std::vector<ProjectWarning>& warnings);

}  // namespace tw
