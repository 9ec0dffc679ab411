// Save under faults: each system call that changes the disk failed, or the process killed after
// it; long names; symbolic links; read-only files. After each the table file holds all of its old
// bytes or all of the new ones, and the Data folder holds nothing but table files. The files of
// project go the same way, all of them staged before the first is renamed.
#include "model/TableFiles.h"

#include "model/SystemCalls.h"
#include "project/ProjectWriting.h"
#include "tests/core/TableFileTesting.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace tw {
namespace {

using namespace tw::testing;

const std::string kOld = "TEXT=old\r\n";
const std::string kNew = "INTEGER PRIMARY KEY=id\r\nTEXT=name\r\n";

// The nth call (counted from 1) of one system call fails with an error code.
struct Fault {
  std::string call;
  int occurrence;
  int code;
};
using Faults = std::vector<Fault>;

// Passes every call to the system but for its faults, and can kill the process right after the
// nth call of all, as a crash or a power loss would stop a save.
class FaultyCalls : public SystemCalls {
 public:
  explicit FaultyCalls(Faults faults, std::size_t killAfter = 0)
      : faults_(std::move(faults)), killAfter_(killAfter) {}

  // The calls made so far, by name.
  const Strings& made() const { return made_; }

  int openat(int folder, const char* path, int flags, mode_t mode) override {
    return pass("openat", [&] { return SystemCalls::openat(folder, path, flags, mode); });
  }
  int fchown(int fd, uid_t owner, gid_t group) override {
    return pass("fchown", [&] { return SystemCalls::fchown(fd, owner, group); });
  }
  int fchmod(int fd, mode_t mode) override {
    return pass("fchmod", [&] { return SystemCalls::fchmod(fd, mode); });
  }
  ssize_t write(int fd, const void* bytes, std::size_t count) override {
    return pass("write", [&] { return SystemCalls::write(fd, bytes, count); });
  }
  int fsync(int fd) override {
    return pass("fsync", [&] { return SystemCalls::fsync(fd); });
  }
  int close(int fd) override {
    return pass("close", [&] { return SystemCalls::close(fd); });
  }
  int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) override {
    return pass("linkat",
                [&] { return SystemCalls::linkat(fromFolder, from, toFolder, to, flags); });
  }
  int renameat(int fromFolder, const char* from, int toFolder, const char* to) override {
    return pass("renameat", [&] { return SystemCalls::renameat(fromFolder, from, toFolder, to); });
  }
  int unlinkat(int folder, const char* path, int flags) override {
    return pass("unlinkat", [&] { return SystemCalls::unlinkat(folder, path, flags); });
  }

 private:
  template <class Call>
  auto pass(const std::string& name, Call call) -> decltype(call()) {
    made_.push_back(name);
    const auto occurrence = std::count(made_.begin(), made_.end(), name);
    const auto fault = std::find_if(faults_.begin(), faults_.end(), [&](const Fault& f) {
      return f.call == name && f.occurrence == occurrence;
    });
    decltype(call()) result = -1;
    if (fault == faults_.end()) {
      result = call();
    } else {
      if (name == "close")
        call();  // a close that fails still releases the descriptor
      errno = fault->code;
    }
    if (made_.size() == killAfter_)
      raise(SIGKILL);
    return result;
  }

  Faults faults_;
  std::size_t killAfter_;
  Strings made_;
};

// How an operation run in a child process ended: the signal that ended it, if any, and the
// failure it raised.
struct ChildEnd {
  int signal = 0;
  std::string failure;
};

template <class Operation>
ChildEnd inChildProcess(Operation&& operation) {
  int channel[2];
  if (pipe(channel) != 0)
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
  const pid_t child = fork();
  if (child == 0) {
    ::close(channel[0]);
    const std::string failure = failureOf(operation);
    const bool sent =
        ::write(channel[1], failure.data(), failure.size()) == static_cast<ssize_t>(failure.size());
    _exit(sent ? 0 : 1);
  }
  ::close(channel[1]);
  ChildEnd end;
  char buffer[512];
  for (ssize_t count; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;)
    end.failure.append(buffer, static_cast<std::size_t>(count));
  ::close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status))
    end.signal = WTERMSIG(status);
  return end;
}

// Runs the operation as an ordinary user: as this one, or when the test runs as root, in a child
// process as the user nobody, to whom the folder is handed first.
template <class Operation>
std::string failureAsOrdinaryUser(const std::string& folder, Operation&& operation) {
  if (geteuid() != 0)
    return failureOf(operation);
  constexpr uid_t kNobody = 65534;
  return inChildProcess([&] {
           lchown(folder.c_str(), kNobody, kNobody);
           for (const auto& entry : fs::recursive_directory_iterator(folder))
             lchown(entry.path().c_str(), kNobody, kNobody);
           if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
             throw Failure("cannot become nobody");
           if (access(folder.c_str(), X_OK) != 0)
             throw Failure(folder +
                           " is out of nobody's reach: let TMPDIR name a folder all may enter");
           operation();
         })
      .failure;
}

class SaveFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(data_);
    writeFile(table_, kOld);
    writeFile(data_ + "/OTHER.txt", "TEXT=other\r\n");
  }

  // Saves kPerson as the table person through the calls, recording the messages shown.
  void save(SystemCalls& calls) {
    saveTable(
        exe_, "person", listOf(kPerson),
        [&](const std::string& message) { messages_.push_back(message); }, calls);
  }
  void save(std::string_view tableName, Strings entries) {
    saveTable(exe_, tableName, listOf(std::move(entries)),
              [&](const std::string& message) { messages_.push_back(message); });
  }

  std::string cannotCreate(const std::string& description) const {
    return "Cannot create file \"" + table_ + "\". " + description;
  }

  TemporaryFolder temporary_;
  const std::string folder_ = temporary_.path();
  const std::string exe_ = folder_ + "/tablewright";
  const std::string data_ = folder_ + "/Data";
  const std::string table_ = data_ + "/PERSON.txt";
  const Strings tableFiles_ = {"OTHER.txt", "PERSON.txt"};
  Strings messages_;
};

TEST_F(SaveFaultsTest, AFailedCallLeavesTheOldFileAndNothingElse) {
  const std::string saved = "(no failure)";
  const std::string streamWriteError = "Stream write error";
  const Fault noUnnamedFiles = {"openat", 1, EOPNOTSUPP};
  struct Case {
    const char* label;
    Faults faults;
    std::string failure;
    const std::string& content;
  };
  const Case cases[] = {
      {"a leftover that cannot be removed",
       {{"unlinkat", 1, EACCES}},
       cannotCreate("Permission denied"),
       kOld},
      {"no room for the file",
       {{"openat", 1, ENOSPC}},
       cannotCreate("No space left on device"),
       kOld},
      {"an owner that does not take", {{"fchown", 1, EPERM}}, saved, kNew},
      {"permissions that do not take", {{"fchmod", 1, EPERM}}, saved, kNew},
      {"a failed write", {{"write", 1, EIO}}, streamWriteError, kOld},
      {"an interrupted write", {{"write", 1, EINTR}}, saved, kNew},
      {"a file that does not reach the disk",
       {{"fsync", 1, EIO}},
       cannotCreate("Input/output error"),
       kOld},
      {"a name over the quota", {{"linkat", 1, EDQUOT}}, cannotCreate("Disk quota exceeded"), kOld},
      {"no /proc: linked by its descriptor", {{"linkat", 1, ENOENT}}, saved, kNew},
      {"no way to link: a named temporary",
       {{"linkat", 1, ENOENT}, {"linkat", 2, ENOENT}},
       saved,
       kNew},
      {"a failed close after the name",
       {{"close", 1, EIO}},
       cannotCreate("Input/output error"),
       kOld},
      {"a failed rename",
       {{"renameat", 1, EXDEV}},
       cannotCreate("Invalid cross-device link"),
       kOld},
      // The new file is in place but may not outlive a power loss: the user hears of it.
      {"a folder that does not reach the disk",
       {{"fsync", 2, EIO}},
       cannotCreate("Input/output error"),
       kNew},
      {"no unnamed files (EOPNOTSUPP)", {noUnnamedFiles}, saved, kNew},
      {"no unnamed files (EISDIR)", {{"openat", 1, EISDIR}}, saved, kNew},
      {"no unnamed files (EINVAL)", {{"openat", 1, EINVAL}}, saved, kNew},
      {"named temporary refused",
       {noUnnamedFiles, {"openat", 2, EACCES}},
       cannotCreate("Permission denied"),
       kOld},
      {"named temporary, a failed write",
       {noUnnamedFiles, {"write", 1, ENOSPC}},
       streamWriteError,
       kOld},
      {"named temporary, a failed close",
       {noUnnamedFiles, {"close", 1, EIO}},
       cannotCreate("Input/output error"),
       kOld},
      {"named temporary, a failed rename",
       {noUnnamedFiles, {"renameat", 1, EIO}},
       cannotCreate("Input/output error"),
       kOld},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    writeFile(table_, kOld);
    messages_.clear();
    FaultyCalls calls(c.faults);
    EXPECT_EQ(failureOf([&] { save(calls); }), c.failure);
    EXPECT_EQ(readFile(table_), c.content);
    EXPECT_EQ(namesIn(data_), tableFiles_);
    EXPECT_EQ(messages_.size(), c.failure == saved ? 1u : 0u);
  }
}

TEST_F(SaveFaultsTest, AKillAtAnyStepLeavesTheOldOrTheNewFileAndTheNextSaveCleansUp) {
  struct Way {
    const char* label;
    Faults faults;
    const char* naming;  // the last call of this name gives the new content its name
  };
  const Way ways[] = {
      {"unnamed file", {}, "linkat"},
      {"named temporary", {{"openat", 1, EOPNOTSUPP}}, "openat"},
  };
  for (const Way& way : ways) {
    FaultyCalls whole(way.faults);
    save(whole);
    const Strings& calls = whole.made();
    const auto at = [&](const char* name) {
      return static_cast<std::size_t>(calls.rend() -
                                      std::find(calls.rbegin(), calls.rend(), std::string(name)));
    };
    const std::size_t named = at(way.naming);
    const std::size_t renamed = at("renameat");
    ASSERT_LT(named, renamed);
    for (std::size_t step = 1; step <= calls.size(); ++step) {
      SCOPED_TRACE(std::string(way.label) + ", killed after call " + std::to_string(step) + ", " +
                   calls[step - 1]);
      writeFile(table_, kOld);
      FaultyCalls killing(way.faults, step);
      EXPECT_EQ(inChildProcess([&] { save(killing); }).signal, SIGKILL);
      EXPECT_EQ(readFile(table_), step < renamed ? kOld : kNew);
      const bool leftBehind = step >= named && step < renamed;
      EXPECT_EQ(namesIn(data_).size(), tableFiles_.size() + (leftBehind ? 1 : 0));

      save("person", {"TEXT=next"});
      EXPECT_EQ(readFile(table_), "TEXT=next\r\n");
      EXPECT_EQ(namesIn(data_), tableFiles_);
    }
  }
}

// Earlier versions left "." + file name + "." + six letters or digits behind when killed.
TEST_F(SaveFaultsTest, ASaveRemovesWhatEarlierVersionsLeftOfTheSameTable) {
  const Strings others = {".OTHER.txt.a1B2c3", ".PERSON.txt.a1B2c", ".PERSON.txt.a1B2c3d",
                          ".PERSON.txt.a1-2c3", "PERSON.txt.a1B2c3"};
  for (const std::string& name : others) writeFile(data_ + "/" + name, "kept");
  writeFile(data_ + "/.PERSON.txt.a1B2c3", "TEXT=half");
  writeFile(data_ + "/.PERSON.txt.XyZ789", "TEXT=half");
  save("person", kPerson);
  Strings kept = others;
  kept.insert(kept.end(), tableFiles_.begin(), tableFiles_.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(namesIn(data_), kept);
  EXPECT_EQ(readFile(table_), kNew);
}

TEST_F(SaveFaultsTest, NamesUpToTheFileSystemsLimitSaveAndLoad) {
  const auto longest = static_cast<std::size_t>(pathconf(data_.c_str(), _PC_NAME_MAX)) - 4;
  Strings names = tableFiles_;
  for (const std::size_t length : {longest - 7, longest}) {
    const std::string tableName(length, 'A');
    SCOPED_TRACE(length);
    save(tableName, {"TEXT=old"});
    save(tableName, kPerson);
    FieldList loaded;
    loadTable(exe_, tableName, loaded);
    EXPECT_EQ(loaded.EntryLines(), kPerson);
    names.push_back(tableName + ".txt");
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(namesIn(data_), names);

  const std::string tooLong(longest + 1, 'A');
  messages_.clear();
  EXPECT_EQ(failureOf([&] { save(tooLong, kPerson); }),
            "Cannot create file \"" + tableFile(data_, tooLong) + "\". File name too long");
  EXPECT_EQ(namesIn(data_), names);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(SaveFaultsTest, ALinkedTableFileIsWrittenThroughToItsTarget) {
  const std::string repo = folder_ + "/repo";
  struct Case {
    const char* label;
    std::string link;   // what Data/PERSON.txt points to
    bool targetExists;  // repo/person.txt
    bool viaCurrent;    // repo/current.txt, a link to person.txt
  };
  const Case cases[] = {
      {"relative link", "../repo/person.txt", true, false},
      {"absolute link", repo + "/person.txt", true, false},
      {"link to a link", "../repo/current.txt", true, true},
      {"link to a file yet to be made", "../repo/person.txt", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(repo);
    fs::create_directory(repo);
    fs::remove(table_);
    fs::create_symlink(c.link, table_);
    if (c.viaCurrent)
      fs::create_symlink("person.txt", repo + "/current.txt");
    if (c.targetExists) {
      writeFile(repo + "/person.txt", kOld);
      fs::permissions(repo + "/person.txt", fs::perms(0640));
    }
    messages_.clear();
    save("person", kPerson);
    EXPECT_EQ(fs::read_symlink(table_), c.link);
    EXPECT_EQ(readFile(repo + "/person.txt"), kNew);
    if (c.targetExists) {
      EXPECT_EQ(fs::status(repo + "/person.txt").permissions(), fs::perms(0640));
    }
    EXPECT_EQ(namesIn(data_), tableFiles_);
    EXPECT_EQ(namesIn(repo).size(), c.viaCurrent ? 2u : 1u);
    EXPECT_EQ(messages_, Strings{"Table save as " + table_});
    FieldList loaded;
    loadTable(exe_, "person", loaded);
    EXPECT_EQ(loaded.EntryLines(), kPerson);
  }
}

TEST_F(SaveFaultsTest, ALinkToNoPlainFileIsRefusedAndKept) {
  const std::string other = folder_ + "/other";
  struct Case {
    const char* label;
    std::string link;
    bool otherIsAFolder;  // else a pipe
    std::string failure;
  };
  const Case cases[] = {
      {"a link to itself", "PERSON.txt", false, cannotCreate("Too many levels of symbolic links")},
      {"a link to a folder", other, true, cannotCreate("Is a directory")},
      {"a link to a pipe", other, false, cannotCreate("Operation not supported")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(other);
    fs::remove(table_);
    fs::create_symlink(c.link, table_);
    if (c.otherIsAFolder)
      fs::create_directory(other);
    else
      mkfifo(other.c_str(), 0644);
    EXPECT_EQ(failureOf([&] { save("person", kPerson); }), c.failure);
    EXPECT_EQ(fs::read_symlink(table_), c.link);
    EXPECT_EQ(namesIn(data_), tableFiles_);
    EXPECT_TRUE(c.otherIsAFolder ? fs::is_directory(other) : fs::is_fifo(other));
    EXPECT_TRUE(messages_.empty());
  }
}

// A rename would replace any file the folder lets it replace; an overwrite asks the file.
TEST_F(SaveFaultsTest, AReadOnlyTableFileIsKeptFromOrdinaryUsersAndRootOverwritesIt) {
  struct Case {
    const char* label;
    bool asRoot;
    fs::perms mode;
    std::string failure;
    const std::string& content;
  };
  const Case cases[] = {
      {"ordinary user, writable file", false, fs::perms(0644), "(no failure)", kNew},
      {"ordinary user, read-only file", false, fs::perms(0444), cannotCreate("Permission denied"),
       kOld},
      {"root, read-only file", true, fs::perms(0444), "(no failure)", kNew},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.asRoot && geteuid() != 0)
      continue;  // only root has root's rights
    writeFile(table_, kOld);
    fs::permissions(table_, c.mode);
    const auto saveIt = [&] { save("person", kPerson); };
    EXPECT_EQ(c.asRoot ? failureOf(saveIt) : failureAsOrdinaryUser(folder_, saveIt), c.failure);
    EXPECT_EQ(readFile(table_), c.content);
    EXPECT_EQ(fs::status(table_).permissions(), c.mode);
    EXPECT_EQ(namesIn(data_), tableFiles_);
  }
}

TEST_F(SaveFaultsTest, ASaveByRootKeepsTheOwnerOfAnotherUsersFile) {
  if (geteuid() != 0)
    GTEST_SKIP() << "only root may save a file of another user";
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(lchown(table_.c_str(), kNobody, kNobody), 0);
  save("person", kPerson);
  struct stat info;
  ASSERT_EQ(stat(table_.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNobody);
  EXPECT_EQ(readFile(table_), kNew);
}

// project's files: one replaced, one new, written through the same calls as Save.
class ProjectFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(package_);
    writeFile(package_ + "/A.java", "old A\n");
  }
  void write(SystemCalls& calls) {
    writeProject(out_, {{"com/app/A.java", "new A\n"}, {"com/app/B.java", "new B\n"}}, true, calls);
  }
  // Each file old (B: missing) or new, and nothing else in the package's folder.
  void expectOldOrNew() {
    const Strings names = namesIn(package_);
    EXPECT_TRUE(names == Strings{"A.java"} || names == (Strings{"A.java", "B.java"}));
    const std::string a = readFile(package_ + "/A.java");
    EXPECT_TRUE(a == "old A\n" || a == "new A\n") << a;
    if (names.size() == 2) {
      EXPECT_EQ(readFile(package_ + "/B.java"), "new B\n");
    }
  }

  TemporaryFolder temporary_;
  const std::string out_ = temporary_.path() + "/src";
  const std::string package_ = out_ + "/com/app";
};

TEST_F(ProjectFaultsTest, AFailedCallBeforeTheRenamesChangesNothingAndLeavesNothing) {
  FaultyCalls whole({});
  write(whole);
  const Strings calls = whole.made();
  const std::size_t firstRename =
      static_cast<std::size_t>(std::find(calls.begin(), calls.end(), "renameat") - calls.begin());
  for (std::size_t step = 0; step < calls.size(); ++step) {
    const std::string& name = calls[step];
    SCOPED_TRACE("call " + std::to_string(step + 1) + ", " + name + ", fails");
    writeFile(package_ + "/A.java", "old A\n");
    fs::remove(package_ + "/B.java");
    const auto occurrence =
        static_cast<int>(std::count(calls.begin(), calls.begin() + step + 1, name));
    FaultyCalls failing({{name, occurrence, EIO}});
    const std::string failure = failureOf([&] { write(failing); });
    expectOldOrNew();
    if (failure != "(no failure)" && step < firstRename) {
      EXPECT_EQ(namesIn(package_), Strings{"A.java"});
      EXPECT_EQ(readFile(package_ + "/A.java"), "old A\n");
    }
  }
}

TEST_F(ProjectFaultsTest, AKillAtAnyStepLeavesEachFileOldOrNewAndTheNextRunCleansUp) {
  FaultyCalls whole({});
  write(whole);
  for (std::size_t step = 1; step <= whole.made().size(); ++step) {
    SCOPED_TRACE("killed after call " + std::to_string(step) + ", " + whole.made()[step - 1]);
    writeFile(package_ + "/A.java", "old A\n");
    fs::remove(package_ + "/B.java");
    FaultyCalls killing({}, step);
    EXPECT_EQ(inChildProcess([&] { write(killing); }).signal, SIGKILL);
    Strings names = namesIn(package_);
    names.erase(
        std::remove_if(names.begin(), names.end(),
                       [](const std::string& n) { return n.rfind(".tablewright-", 0) == 0; }),
        names.end());
    EXPECT_TRUE(names == Strings{"A.java"} || names == (Strings{"A.java", "B.java"}));

    write(systemCalls());
    EXPECT_EQ(namesIn(package_), (Strings{"A.java", "B.java"}));
    EXPECT_EQ(readFile(package_ + "/A.java"), "new A\n");
  }
}

// A folder the run made reaches the disk with the folder that holds it, after the renames: the
// files are in place, and the user hears that they may not outlive a power loss.
TEST_F(ProjectFaultsTest, AMadeFolderThatDoesNotReachTheDiskIsReported) {
  fs::remove_all(out_);
  FaultyCalls whole({});
  write(whole);
  const Strings& calls = whole.made();
  const auto fsyncs = static_cast<int>(std::count(calls.begin(), calls.end(), "fsync"));
  EXPECT_EQ(calls.back(), "close") << "the last folder's, after its fsync";
  fs::remove_all(out_);
  FaultyCalls failing({{"fsync", fsyncs, EIO}});
  EXPECT_EQ(failureOf([&] { write(failing); }),
            "Cannot create folder \"" + out_ + "\". Input/output error");
  EXPECT_EQ(namesIn(package_), (Strings{"A.java", "B.java"}));
}

TEST_F(ProjectFaultsTest, ARunRemovesWhatEarlierVersionsLeftBesideItsFiles) {
  writeFile(package_ + "/.A.java.a1B2c3", "half");
  writeFile(package_ + "/.B.java.XyZ789", "half");
  write(systemCalls());
  EXPECT_EQ(namesIn(package_), (Strings{"A.java", "B.java"}));
}

}  // namespace
}  // namespace tw
