#pragma once

#include <string>

namespace tw::sqlite {

// While it lives, SQLite opens files on this thread for reading only and changes the owner of
// none: an open for writing or creating fails as on a read-only folder, which SQLite answers by
// reading the file as it is, and a file that is missing stays missing. Without it, a read-only
// connection to a database in WAL mode opens the -wal and -shm files for writing, makes them when
// they are missing, and, run as root, gives them the database's owner. Other threads, the tests'
// own connections among them, are not affected. `writable`, where not empty, is the one file
// that SQLite may still make and write (with its journal, `writable` and a suffix from "-"): the
// copy that VACUUM INTO writes.
class ReadOnlyFiles {
 public:
  explicit ReadOnlyFiles(std::string writable = {});
  ~ReadOnlyFiles();
  ReadOnlyFiles(const ReadOnlyFiles&) = delete;
  ReadOnlyFiles& operator=(const ReadOnlyFiles&) = delete;

 private:
  bool before_;
  std::string writableBefore_;
};

}  // namespace tw::sqlite
