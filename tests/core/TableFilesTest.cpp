#include "model/TableFiles.h"

#include "model/FieldList.h"
#include "tests/core/TableFileTesting.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace tw {
namespace {

using namespace tw::testing;

TEST(TableFileNames, FolderBesideTheExecutableAndFileNamedByTheTable) {
  EXPECT_EQ(dataFolder("/opt/tools/tablewright"), "/opt/tools/Data");
  EXPECT_EQ(dataFolder("/tablewright"), "/Data");
  EXPECT_EQ(tableFile("/opt/tools/Data", "person"), "/opt/tools/Data/PERSON.txt");
  EXPECT_EQ(tableFile("/opt/tools/Data", " \tPerson\r\n"), "/opt/tools/Data/PERSON.txt");
  EXPECT_EQ(tableFile("/opt/tools/Data", "my table"), "/opt/tools/Data/MY TABLE.txt");
  EXPECT_EQ(tableFile("/opt/tools/Data", "   "), "/opt/tools/Data/.txt");
  EXPECT_EQ(tableFile("/opt/tools/Data", ""), "/opt/tools/Data/.txt");
}

TEST(TableFileText, EveryEntryIsFollowedByCrLf) {
  const std::string text = tableFileText(kPerson);
  EXPECT_EQ(text,
            "INTEGER PRIMARY KEY=id\r\n"
            "TEXT=name\r\n");
  EXPECT_EQ(text.size(), 35u);
  EXPECT_EQ(tableFileText({}), "");
  EXPECT_EQ(tableFileText({""}), "\r\n");
}

TEST(TableFileText, ReadingRules) {
  struct Case {
    const char* label;
    std::string bytes;
    Strings entries;
  };
  const Case cases[] = {
      {"CR LF", "INTEGER PRIMARY KEY=id\r\nTEXT=name\r\n", kPerson},
      {"LF alone", "a=1\nb=2\n", {"a=1", "b=2"}},
      {"CR alone", "a=1\rb=2\r", {"a=1", "b=2"}},
      {"LF CR is two line ends", "a=1\n\rb=2", {"a=1", "", "b=2"}},
      {"CR CR LF", "a=1\r\r\nb=2", {"a=1", "", "b=2"}},
      {"last line without an end", "a=1\r\nb=2", {"a=1", "b=2"}},
      {"two line ends at the end", "a=1\r\n\r\n", {"a=1", ""}},
      {"one line end only", "\r\n", {""}},
      {"NUL ends the text", std::string("a=1\r\nb=\0x\r\nc=3", 14), {"a=1", "b="}},
      {"NUL first", std::string("\0a=1\r\n", 6), {}},
      {"empty file", "", {}},
      {"line without =, blanks kept", " id \r\n TEXT = x \r\n", {" id ", " TEXT = x "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(readTableFileText(c.bytes), c.entries);
  }
}

class TableFilesTest : public ::testing::Test {
 protected:
  TemporaryFolder temporary_;

  // Saves and records each message together with whether the table file existed when it was
  // shown.
  void save(std::string_view tableName, const FieldList& fields) {
    saveTable(exe_, tableName, fields, [&](const std::string& message) {
      messages_.push_back(message);
      fileExistedAtMessage_.push_back(fs::exists(tableFile(data_, tableName)));
    });
  }

  const std::string folder_ = temporary_.path();
  const std::string exe_ = folder_ + "/tablewright";
  const std::string data_ = folder_ + "/Data";
  Strings messages_;
  std::vector<bool> fileExistedAtMessage_;
};

TEST_F(TableFilesTest, SaveIntoThePresentFolderWritesThenShowsOneMessage) {
  fs::create_directory(data_);
  save("person", listOf(kPerson));
  EXPECT_EQ(readFile(data_ + "/PERSON.txt"),
            "INTEGER PRIMARY KEY=id\r\n"
            "TEXT=name\r\n");
  EXPECT_EQ(messages_, Strings{"Table save as " + data_ + "/PERSON.txt"});
  EXPECT_EQ(fileExistedAtMessage_, std::vector<bool>{true});
  EXPECT_EQ(namesIn(data_), Strings{"PERSON.txt"});
}

TEST_F(TableFilesTest, SaveWithoutTheFolderCreatesAndReportsItBeforeWriting) {
  save("person", listOf(kPerson));
  EXPECT_EQ(messages_, (Strings{"Directory Created at : " + data_,
                                "Table save as : " + data_ + "/PERSON.txt"}));
  EXPECT_EQ(fileExistedAtMessage_, (std::vector<bool>{false, true}));
  EXPECT_EQ(readFile(data_ + "/PERSON.txt").size(), 35u);
}

TEST_F(TableFilesTest, BlankAndEmptyNamesSaveTheFileNamedTxt) {
  struct Case {
    const char* label;
    const char* tableName;
    bool folderPresent;
    std::size_t messageCount;
  };
  const Case cases[] = {
      {"blanks, folder present", "   ", true, 1},
      {"empty, folder present", "", true, 1},
      {"empty, folder missing", "", false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(data_);
    if (c.folderPresent)
      fs::create_directory(data_);
    messages_.clear();
    save(c.tableName, listOf({"TEXT=x"}));
    EXPECT_EQ(readFile(data_ + "/.txt"), "TEXT=x\r\n");
    ASSERT_EQ(messages_.size(), c.messageCount);
    const std::string course = c.folderPresent ? "Table save as " : "Table save as : ";
    EXPECT_EQ(messages_.back(), course + data_ + "/.txt");
  }
  FieldList loaded;
  loadTable(exe_, " ", loaded);
  EXPECT_EQ(loaded.EntryLines(), Strings{"TEXT=x"});
}

TEST_F(TableFilesTest, SaveAfterStartUpWritesOneEmptyLine) {
  save("person", FieldList());
  EXPECT_EQ(readFile(data_ + "/PERSON.txt"), "\r\n");
  FieldList loaded = listOf(kPerson);
  loadTable(exe_, "person", loaded);
  EXPECT_EQ(loaded.EntryLines(), Strings{""});
}

TEST_F(TableFilesTest, LoadGivesBackWhatSaveWroteAndKeepsNothingOpen) {
  const Strings entries = {"INTEGER PRIMARY KEY=id", "", "no equals", " REAL = x ", "BLOB=\xE4"};
  const long descriptorsBefore = openDescriptors();
  save("person", listOf({"TEXT=a", "TEXT=b", "TEXT=c", "TEXT=d", "TEXT=e", "TEXT=f"}));
  save("person", listOf(entries));
  FieldList loaded;
  loadTable(exe_, "person", loaded);
  EXPECT_EQ(loaded.EntryLines(), entries);
  EXPECT_EQ(openDescriptors(), descriptorsBefore);
}

TEST_F(TableFilesTest, NewFileGetsTheUsualPermissionsAndAReplacedOneKeepsItsOwn) {
  const std::string file = data_ + "/PERSON.txt";
  const mode_t savedMask = umask(022);
  save("person", listOf(kPerson));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
  fs::permissions(file, fs::perms(0640));
  save("person", listOf({"TEXT=x"}));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
  umask(savedMask);
}

TEST_F(TableFilesTest, NamesDifferingInCaseOrBlanksShareOneFile) {
  save("Person", listOf({"TEXT=first"}));
  save(" person\t", listOf(kPerson));
  EXPECT_EQ(namesIn(data_), Strings{"PERSON.txt"});
  FieldList loaded;
  loadTable(exe_, "PERSON", loaded);
  EXPECT_EQ(loaded.EntryLines(), kPerson);
}

TEST_F(TableFilesTest, LoadOfAnEmptyFileEmptiesTheList) {
  fs::create_directory(data_);
  writeFile(data_ + "/PERSON.txt", "");
  FieldList loaded = listOf(kPerson);
  loadTable(exe_, "person", loaded);
  EXPECT_EQ(loaded.EntryCount(), 0);
  EXPECT_EQ(loaded.RowCount(), 2);
}

TEST_F(TableFilesTest, LoadWithoutFolderNameOrFileLeavesTheListAlone) {
  struct Case {
    const char* label;
    bool folderPresent;
    const char* regularFile;  // in the Data folder
    const char* folder;       // in the Data folder
    const char* tableName;
  };
  const Case cases[] = {
      {"no Data folder", false, nullptr, nullptr, "person"},
      {"empty name", true, ".txt", nullptr, ""},
      {"no such file", true, "OTHER.txt", nullptr, "person"},
      {"a folder of that name", true, nullptr, "PERSON.txt", "person"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(data_);
    writeFile(folder_ + "/PERSON.txt", "TEXT=beside\r\n");
    if (c.folderPresent)
      fs::create_directory(data_);
    if (c.regularFile)
      writeFile(data_ + "/" + c.regularFile, "TEXT=other\r\n");
    if (c.folder)
      fs::create_directory(data_ + "/" + c.folder);
    FieldList fields = listOf(kPerson);
    loadTable(exe_, c.tableName, fields);
    EXPECT_EQ(fields.EntryLines(), kPerson);
  }
}

TEST_F(TableFilesTest, DataFolderThatCannotBeCreated) {
  struct Case {
    const char* label;
    const char* regularFile;  // in the temporary folder
    const char* executable;   // relative to the temporary folder
    const char* failure;
  };
  const Case cases[] = {
      {"a file named Data", "Data", "tablewright", "I/O error 17"},
      {"the executable's folder missing", nullptr, "gone/tablewright", "File not found"},
      {"the executable's folder a file", "plain", "plain/tablewright", "Invalid filename"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.regularFile)
      writeFile(folder_ + "/" + c.regularFile, "bytes");
    int shown = 0;
    EXPECT_EQ(failureOf([&] {
                saveTable(folder_ + "/" + c.executable, "person", listOf(kPerson),
                          [&](const std::string&) { ++shown; });
              }),
              c.failure);
    EXPECT_EQ(shown, 0);
    if (c.regularFile) {
      EXPECT_EQ(readFile(folder_ + "/" + c.regularFile), "bytes");
    }
  }
}

TEST_F(TableFilesTest, FolderStandingWhereTheTableFileShouldBe) {
  fs::create_directories(data_ + "/PERSON.txt");
  EXPECT_EQ(failureOf([&] { save("person", listOf(kPerson)); }),
            "Cannot create file \"" + data_ + "/PERSON.txt\". Is a directory");
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(namesIn(data_), Strings{"PERSON.txt"});
  EXPECT_TRUE(fs::is_directory(data_ + "/PERSON.txt"));
}

// A file size limit cuts the write short after a few bytes, whoever runs the test. The signal
// the limit raises keeps its default action, which would end this test, and is neither left
// pending nor left blocked.
class ShortWriteTest : public TableFilesTest {
 protected:
  std::string saveCutShort() {
    const auto previous = std::signal(SIGXFSZ, SIG_DFL);
    std::string failure;
    {
      LoweredLimit limit(RLIMIT_FSIZE, 4);
      failure = failureOf([&] { save("person", listOf(kPerson)); });
    }
    sigset_t signals;
    sigpending(&signals);
    EXPECT_FALSE(sigismember(&signals, SIGXFSZ));
    pthread_sigmask(SIG_SETMASK, nullptr, &signals);
    EXPECT_FALSE(sigismember(&signals, SIGXFSZ));
    std::signal(SIGXFSZ, previous);
    return failure;
  }
};

TEST_F(ShortWriteTest, LeavesTheOldFileAsItWas) {
  fs::create_directory(data_);
  writeFile(data_ + "/PERSON.txt", "TEXT=old\r\n");
  EXPECT_EQ(saveCutShort(), "Stream write error");
  EXPECT_EQ(readFile(data_ + "/PERSON.txt"), "TEXT=old\r\n");
  EXPECT_EQ(namesIn(data_), Strings{"PERSON.txt"});
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ShortWriteTest, AfterCreatingTheFolderKeepsItAndItsMessage) {
  EXPECT_EQ(saveCutShort(), "Stream write error");
  EXPECT_EQ(messages_, Strings{"Directory Created at : " + data_});
  EXPECT_TRUE(namesIn(data_).empty());
}

TEST_F(TableFilesTest, FileThatCannotBeOpenedLeavesTheListAlone) {
  save("person", listOf({"TEXT=saved"}));
  FieldList fields = listOf(kPerson);
  std::string failure;
  {
    // With every descriptor below the limit taken, opening fails even for root.
    const int lowestFree = dup(0);
    close(lowestFree);
    LoweredLimit limit(RLIMIT_NOFILE, static_cast<rlim_t>(lowestFree));
    failure = failureOf([&] { loadTable(exe_, "person", fields); });
  }
  EXPECT_EQ(failure, "Cannot open file \"" + data_ + "/PERSON.txt\". Too many open files");
  EXPECT_EQ(fields.EntryLines(), kPerson);
}

TEST_F(TableFilesTest, NamesWithPathSeparatorsOrNulAreRefusedBeforeTouchingTheDisk) {
  const std::string refused = R"(Table name may not contain a path separator ("/" or "\"))";
  const std::string names[] = {"../x", " ../x ", "a\\b", std::string("a\0b", 3), "/"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    fs::remove_all(data_);
    EXPECT_EQ(failureOf([&] { save(name, listOf(kPerson)); }), refused);
    EXPECT_FALSE(fs::exists(data_));

    fs::create_directory(data_);
    writeFile(folder_ + "/X.txt", "TEXT=beside\r\n");
    writeFile(data_ + "/A.txt", "TEXT=a\r\n");
    EXPECT_EQ(failureOf([&] { save(name, listOf(kPerson)); }), refused);
    EXPECT_EQ(readFile(folder_ + "/X.txt"), "TEXT=beside\r\n");
    EXPECT_EQ(namesIn(data_), Strings{"A.txt"});

    FieldList fields = listOf({"TEXT=keep"});
    EXPECT_EQ(failureOf([&] { loadTable(exe_, name, fields); }), refused);
    EXPECT_EQ(fields.EntryLines(), Strings{"TEXT=keep"});
    EXPECT_TRUE(messages_.empty());
  }
}

}  // namespace
}  // namespace tw
