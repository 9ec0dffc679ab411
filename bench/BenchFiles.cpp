#include "bench/BenchFiles.h"

#include "model/TableFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace tw::bench {

namespace {

[[noreturn]] void die(const char* what) {
  std::perror(what);
  std::exit(1);
}

void writeBytes(const std::string& file, std::string_view bytes, bool durable) {
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    die("bench write");
  if (durable)
    fsync(fd);
  close(fd);
}

}  // namespace

BenchFolder::BenchFolder() {
  char pattern[] = "/tmp/tablewright-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr)
    die("mkdtemp");
  root_ = pattern;
  std::filesystem::create_directory(root_ + "/Data");
}

BenchFolder::~BenchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::string BenchFolder::executable() const {
  return root_ + "/tablewright";
}

std::string BenchFolder::file(std::string_view tableName) const {
  return tableFile(dataFolder(executable()), tableName);
}

std::string plainFileText(const std::vector<std::string>& entries) {
  std::size_t bytes = 0;
  for (const std::string& entry : entries) bytes += entry.size() + 2;
  std::string text;
  text.reserve(bytes);
  for (const std::string& entry : entries) text.append(entry).append("\r\n");
  return text;
}

std::vector<std::string> plainParse(std::string_view bytes, std::size_t lineCount) {
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  if (const void* nul = std::memchr(p, '\0', bytes.size()))
    end = static_cast<const char*>(nul);
  std::vector<std::string> lines;
  lines.reserve(lineCount);
  while (p < end) {
    const char* start = p;
    while (p < end && *p != '\r' && *p != '\n') ++p;
    lines.emplace_back(start, p);
    if (p < end && *p++ == '\r' && p < end && *p == '\n')
      ++p;
  }
  return lines;
}

std::string plainRead(const std::string& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info;
  if (fd < 0 || fstat(fd, &info) != 0)
    die("bench read");
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  if (read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    die("bench read");
  close(fd);
  return bytes;
}

void plainWrite(const std::string& file, std::string_view bytes) {
  writeBytes(file, bytes, false);
}

void plainDurableWrite(const std::string& file, std::string_view bytes) {
  writeBytes(file, bytes, true);
}

}  // namespace tw::bench
