#pragma once

#include "schema/SchemaImport.h"

#include <sqlite3.h>

namespace tw {

// The tables of the main schema of `db`, each with its fields and notices, and what was skipped.
// Raises tw::Failure when SQLite cannot read the schema.
ImportedSchema readSchema(sqlite3* db);

}  // namespace tw
