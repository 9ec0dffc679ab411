// The Kotlin writer on descriptions made from SQL as project makes them: the names Kotlin cannot
// take and their warnings, the files and their folders, the upgrade ladder, the string literals,
// and one model whole, line for line. That the files compile and work is ProjectKotlinTest's.
#include "kotlin/KotlinFiles.h"

#include "tests/core/SchemaTesting.h"

#include "kotlin/KotlinNames.h"
#include "project/MigrationSteps.h"
#include "project/ProjectDescription.h"

#include <gtest/gtest.h>
#include <fstream>

namespace tw {
namespace {

ProjectDescription described(const std::string& sql, std::vector<int> upgradeSteps = {}) {
  std::vector<ProjectWarning> warnings;
  return describeProject(sourceOfSchema(importSqlText(sql), "app.sql"),
                         {"app.db", std::nullopt, std::move(upgradeSteps)}, warnings);
}

std::vector<ProjectFile> files(const ProjectDescription& project, std::string_view package) {
  std::vector<ProjectWarning> warnings;
  return kotlinFiles(project, package, warnings);
}

std::string fileText(const std::vector<ProjectFile>& files, const std::string& path) {
  for (const ProjectFile& file : files) {
    if (file.path == path)
      return file.text;
  }
  ADD_FAILURE() << "no file " << path;
  return "";
}

TEST(KotlinWriterTest, NamesKotlinCannotTakeAreAdaptedWithAWarning) {
  struct Case {
    const char* sql;
    std::vector<std::string> warnings;  // as check writes them
  } cases[] = {
      {"CREATE TABLE t (id INTEGER PRIMARY KEY, fun TEXT, \"object\" REAL)",
       {"app.sql:2: warning: table 't': column 'fun' is written `fun` in Kotlin, a keyword of "
        "Kotlin's in backticks",
        "app.sql:3: warning: table 't': column 'object' is written `object` in Kotlin, a keyword "
        "of Kotlin's in backticks"}},
      {"CREATE TABLE t (a TEXT); CREATE VIEW \"when\" AS SELECT a AS \"is\" FROM t",
       {"app.sql:1: warning: view 'when': column 'is' is written `is` in Kotlin, a keyword of "
        "Kotlin's in backticks"}},
      {"CREATE TABLE unit (a TEXT)",
       {"app.sql: warning: table 'unit': its Kotlin class is 'Unit_', since 'Unit' names a type "
        "its files use"}},
      // Soft keywords and the names of the stdlib's functions are names like any other.
      {"CREATE TABLE t (value TEXT, data BLOB, it INTEGER, field REAL, open TEXT)", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    std::vector<ProjectWarning> warnings;
    kotlinFiles(described(c.sql), "a.b", warnings);
    std::vector<std::string> lines;
    for (const ProjectWarning& warning : warnings)
      lines.push_back(findingLine(warning.file, warning.finding));
    EXPECT_EQ(lines, c.warnings);
  }
}

TEST(KotlinWriterTest, EveryTableGetsItsModelAndDataSourceInThePackageFolder) {
  const std::vector<ProjectFile> project =
      files(described("CREATE TABLE person (id INTEGER PRIMARY KEY); CREATE TABLE int (a)"),
            "com.example.app");
  std::vector<std::string> paths;
  for (const ProjectFile& file : project) paths.push_back(file.path);
  EXPECT_EQ(paths, (std::vector<std::string>{
                       "com/example/app/OpenHelper.kt", "com/example/app/Person.kt",
                       "com/example/app/PersonDataSource.kt", "com/example/app/Int_.kt",
                       "com/example/app/Int_DataSource.kt"}));
  EXPECT_NE(fileText(project, "com/example/app/Int_DataSource.kt")
                .find("\nclass Int_DataSource(private val db: SQLiteDatabase) {\n"),
            std::string::npos);
}

TEST(KotlinWriterTest, OnUpgradeClimbsEveryStepOrSaysWhyItIsEmpty) {
  const std::string sql = "CREATE TABLE t (a TEXT)";
  const std::string none = fileText(files(described(sql), "p"), "p/OpenHelper.kt");
  EXPECT_NE(none.find("    override fun onUpgrade(db: SQLiteDatabase, oldVersion: Int, "
                      "newVersion: Int) {\n"
                      "        // No migration step in the package yet: there is no older "
                      "version to upgrade.\n"
                      "    }\n"),
            std::string::npos);
  const std::string two = fileText(files(described(sql, {2, 3}), "p"), "p/OpenHelper.kt");
  EXPECT_NE(two.find("        if (oldVersion < 2) Migration1To2.apply(db)\n"
                     "        if (oldVersion < 3) Migration2To3.apply(db)\n"
                     "    }\n"),
            std::string::npos);
  EXPECT_NE(two.find("        const val DATABASE_VERSION = 3\n"), std::string::npos);
}

TEST(KotlinWriterTest, UpgradeStepsOfEitherLanguageServeKotlin) {
  TestFolder folder;
  for (const char* file : {"Migration1To2.kt", "Migration2To3.java", "Person.kt"})
    std::ofstream(folder / file) << "x";
  EXPECT_EQ(upgradeStepsIn(folder.path(), {".java", ".kt"}), (std::vector<int>{2, 3}));
}

TEST(KotlinWriterTest, PackagePartsThatAreKotlinKeywordsAreInBackticks) {
  const std::pair<std::string, std::string> cases[] = {
      {"com.example.app", "com.example.app"},
      {"com.example.in", "com.example.`in`"},
      {"fun.is.object", "`fun`.`is`.`object`"},
      {"app", "app"},
  };
  for (const auto& [package, declared] : cases) EXPECT_EQ(kotlinPackage(package), declared);
  for (const ProjectFile& file : files(described("CREATE TABLE t (a TEXT)"), "com.example.in")) {
    EXPECT_EQ(file.path.rfind("com/example/in/", 0), 0u) << file.path;
    EXPECT_EQ(file.text.rfind("package com.example.`in`\n", 0), 0u) << file.path;
  }
}

TEST(KotlinWriterTest, StringLiteralsHoldTheirTextAndNoTemplate) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"$cost ${x}", "\"\\$cost \\${x}\""},
      {"one\ntwo\r\tthree", "\"one\\ntwo\\r\\tthree\""},
      {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
      {"Zürich", "\"Zürich\""},
  };
  for (const auto& [text, literal] : cases) EXPECT_EQ(kotlinString(text), literal) << text;
}

// One table with a key SQLite picks, a NOT NULL text, a nullable number and a blob: every form of
// field the model has, written out as a Kotlin developer writes it.
TEST(KotlinWriterTest, TheModelReadsAsHandWrittenKotlin) {
  const std::vector<ProjectFile> project =
      files(described("CREATE TABLE note (id INTEGER PRIMARY KEY, body TEXT NOT NULL, stars REAL,"
                      " flags BLOB)"),
            "com.example.app");
  EXPECT_EQ(fileText(project, "com/example/app/Note.kt"),
            "package com.example.app\n"
            "\n"
            "import android.os.Parcel\n"
            "import android.os.Parcelable\n"
            "import java.util.Arrays\n"
            "\n"
            "data class Note(\n"
            "    var id: Long? = null,\n"
            "    var body: String,\n"
            "    var stars: Double?,\n"
            "    var flags: ByteArray?\n"
            ") : Parcelable {\n"
            "\n"
            "    // Arrays compare by content, doubles as Double.equals does, so equal items hash "
            "alike.\n"
            "    override fun equals(other: Any?): Boolean {\n"
            "        if (this === other) return true\n"
            "        if (other !is Note) return false\n"
            "        return id == other.id &&\n"
            "            body == other.body &&\n"
            "            compareValues(stars, other.stars) == 0 &&\n"
            "            Arrays.equals(flags, other.flags)\n"
            "    }\n"
            "\n"
            "    override fun hashCode(): Int {\n"
            "        var result = id?.hashCode() ?: 0\n"
            "        result = 31 * result + body.hashCode()\n"
            "        result = 31 * result + (stars?.hashCode() ?: 0)\n"
            "        result = 31 * result + Arrays.hashCode(flags)\n"
            "        return result\n"
            "    }\n"
            "\n"
            "    override fun describeContents(): Int = 0\n"
            "\n"
            "    override fun writeToParcel(dest: Parcel, flags: Int) {\n"
            "        dest.writeInt(if (id != null) 1 else 0)\n"
            "        id?.let { dest.writeLong(it) }\n"
            "        dest.writeString(body)\n"
            "        dest.writeInt(if (stars != null) 1 else 0)\n"
            "        stars?.let { dest.writeDouble(it) }\n"
            "        dest.writeByteArray(this.flags)\n"
            "    }\n"
            "\n"
            "    companion object {\n"
            "        @JvmField\n"
            "        val CREATOR: Parcelable.Creator<Note> = object : Parcelable.Creator<Note> {\n"
            "            override fun createFromParcel(source: Parcel): Note = Note(\n"
            "                if (source.readInt() != 0) source.readLong() else null,\n"
            "                source.readString()!!,\n"
            "                if (source.readInt() != 0) source.readDouble() else null,\n"
            "                source.createByteArray()\n"
            "            )\n"
            "\n"
            "            override fun newArray(size: Int): Array<Note?> = arrayOfNulls(size)\n"
            "        }\n"
            "    }\n"
            "}\n");
}

}  // namespace
}  // namespace tw
