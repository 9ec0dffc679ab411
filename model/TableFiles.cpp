#include "model/TableFiles.h"

#include "model/Failure.h"
#include "model/FileReading.h"
#include "model/FileReplacement.h"
#include "text/TextForms.h"

#include <sys/stat.h>

#include <cerrno>

namespace tw {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A Data folder that cannot be created is reported by what the error means, not in the
// system's words.
[[noreturn]] void failFolder(int code) {
  switch (code) {
    case ENOENT:
      throw Failure("File not found");
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
      throw Failure("Invalid filename");
    case EMFILE:
    case ENFILE:
      throw Failure("Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
      throw Failure("File access denied");
    default:
      throw Failure("I/O error " + std::to_string(code));
  }
}

bool isFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isRegularFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// A separator would lead the file out of the Data folder, and the system would cut the path
// short at a NUL byte.
void checkTableName(std::string_view tableName) {
  constexpr std::string_view kUnsafe("/\\\0", 3);
  if (trim(tableName).find_first_of(kUnsafe) != std::string::npos) {
    throw Failure(R"(Table name may not contain a path separator ("/" or "\"))");
  }
}

std::string dataFolder(std::string_view executablePath) {
  const auto slash = executablePath.rfind('/');
  const auto kept = slash == std::string_view::npos ? 0 : slash + 1;
  return std::string(executablePath.substr(0, kept)) + "Data";
}

std::string tableFile(std::string_view folder, std::string_view tableName) {
  return std::string(folder) + "/" + upper(trim(tableName)) + ".txt";
}

std::string tableFileText(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text.append(entry).append(kLineEnd);
  return text;
}

std::vector<std::string> readTableFileText(std::string_view bytes) {
  const std::string_view text = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> lines;
  std::size_t position = 0;
  while (position < text.size()) {
    // A plain scan for CR or LF: find_first_of looks every byte up in the set of line ends.
    std::size_t end = position;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    lines.emplace_back(text.substr(position, end - position));
    if (end == text.size())
      break;
    position = end + 1;
    // CR LF is one line end; a LF always ends a line by itself, so LF CR makes two.
    if (text[end] == '\r' && position < text.size() && text[position] == '\n')
      ++position;
  }
  return lines;
}

void saveTable(std::string_view executablePath, std::string_view tableName, const FieldList& fields,
               const ShowMessage& show, SystemCalls& calls) {
  checkTableName(tableName);
  const std::string folder = dataFolder(executablePath);
  const std::string file = tableFile(folder, tableName);
  const std::string text = tableFileText(fields.EntryLines());
  if (isFolder(folder)) {
    // An empty name is saved like any other, as ".txt": the folder already exists, so there is
    // nothing to report before the file.
    replaceFileContent(file, text, calls);
    show("Table save as " + file);
    return;
  }
  if (mkdir(folder.c_str(), 0777) != 0)
    failFolder(errno);
  show("Directory Created at : " + folder);
  replaceFileContent(file, text, calls);
  show("Table save as : " + file);
}

void loadTable(std::string_view executablePath, std::string_view tableName, FieldList& fields) {
  checkTableName(tableName);
  const std::string folder = dataFolder(executablePath);
  if (!isFolder(folder) || tableName.empty())
    return;
  const std::string file = tableFile(folder, tableName);
  if (!isRegularFile(file))
    return;
  fields.ReplaceEntries(readTableFile(file));
}

std::vector<std::string> readTableFile(const std::string& path) {
  return readTableFileText(readWholeFile(path));
}

}  // namespace tw
