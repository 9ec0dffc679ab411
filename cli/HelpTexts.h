#pragma once

#include <string_view>

namespace tw {

// What --help shows: for the program, and for each command.
extern const std::string_view kProgramHelp;
extern const std::string_view kEmitHelp;
extern const std::string_view kProjectHelp;
extern const std::string_view kCheckHelp;
extern const std::string_view kMigrateHelp;
extern const std::string_view kTablesHelp;

}  // namespace tw
