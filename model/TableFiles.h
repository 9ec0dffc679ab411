#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/FieldList.h"
#include "model/SystemCalls.h"

namespace tw {

// Shows one information message and returns only when the user has closed it.
using ShowMessage = std::function<void(const std::string& message)>;

// The folder "Data" beside the executable: everything of its path up to and including the
// last "/", then "Data".
std::string dataFolder(std::string_view executablePath);

// Raises tw::Failure for a table name whose file would lie outside the Data folder: its trimmed
// form holds "/", "\" or a NUL byte.
void checkTableName(std::string_view tableName);

// dataFolder + "/" + upper(trim(tableName)) + ".txt".
std::string tableFile(std::string_view folder, std::string_view tableName);

// The bytes of a table file: every entry followed by CR LF.
std::string tableFileText(const std::vector<std::string>& entries);

// The entries a table file's bytes hold: lines end at CR LF, a lone CR or a lone LF, and a NUL
// byte ends the text.
std::vector<std::string> readTableFileText(std::string_view bytes);

// The entries of the table file at path, read by the rules of readTableFileText. Raises
// tw::Failure "Cannot open file ..." when the file cannot be read (a folder included).
std::vector<std::string> readTableFile(const std::string& path);

// Save: writes the field list to the table's file, creating the Data folder when it is missing,
// and reports each step through show: "Table save as " + file when the folder was there (an
// empty name included, which saves ".txt"); otherwise "Directory Created at : " + folder before
// the file is written and "Table save as : " + file after. The file is replaced as
// replaceFileContent does it, so a failed or killed save leaves the old file as it was; calls
// makes the system calls that change the disk. Raises tw::Failure when the disk refuses, or
// before touching the disk when the trimmed name holds "/", "\" or a NUL byte.
void saveTable(std::string_view executablePath, std::string_view tableName, const FieldList& fields,
               const ShowMessage& show, SystemCalls& calls = systemCalls());

// Load: replaces the field list with the table file's lines once the whole file has been read,
// or does nothing when there is no Data folder, no table name or no such regular file. Raises
// tw::Failure when the file cannot be read, and for a table name that Save would refuse.
void loadTable(std::string_view executablePath, std::string_view tableName, FieldList& fields);

}  // namespace tw
