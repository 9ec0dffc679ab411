#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw::bench {

// A temporary folder standing for the program's own, with its Data folder, removed at the end.
class BenchFolder {
 public:
  BenchFolder();
  ~BenchFolder();
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  // The program's path as the table files see it, and the file of a table in its Data folder.
  std::string executable() const;
  std::string file(std::string_view tableName) const;

 private:
  std::string root_;
};

// The floors' table-file work: the least the system and plain code need to do.

// The bytes of a table file: every entry followed by CR LF, into a string of the exact size.
std::string plainFileText(const std::vector<std::string>& entries);

// The lines of those bytes: ended by CR LF, a lone CR or a lone LF, up to a NUL byte; into a
// vector made for `lineCount` lines.
std::vector<std::string> plainParse(std::string_view bytes, std::size_t lineCount);

// A whole file read into a string of its size, and bytes written over a file, with nothing
// else; the durable write also waits for the disk.
std::string plainRead(const std::string& file);
void plainWrite(const std::string& file, std::string_view bytes);
void plainDurableWrite(const std::string& file, std::string_view bytes);

}  // namespace tw::bench
