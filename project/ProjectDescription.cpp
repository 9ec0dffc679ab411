#include "project/ProjectDescription.h"

#include "model/Failure.h"
#include "project/JavaNames.h"
#include "project/SqliteProbe.h"
#include "project/StatementOrder.h"
#include "schema/FieldTypes.h"
#include "schema/NameChecks.h"
#include "text/TextForms.h"

#include <algorithm>
#include <array>
#include <set>

namespace tw {

namespace {

// The classes the written files declare or import besides the tables' own: a model class of one
// of these names would hide them.
constexpr std::array<std::string_view, 20> kTakenClassNames = {
    "ArrayList",        "ContentValues", "Context", "Creator",      "Cursor",
    "Double",           "Integer",       "List",    "Long",         "Object",
    "OpenHelper",       "Override",      "Parcel",  "Parcelable",   "SQLiteDatabase",
    "SQLiteOpenHelper", "String",        "System",  "SQLException", "Arrays"};

// Migration<N>To<M> is the name of an upgrade step's class, which the package may hold.
bool namesAnUpgradeStep(std::string_view name) {
  const auto digits = [](std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  constexpr std::string_view head = "Migration";
  const std::size_t to = name.find("To");
  return name.substr(0, head.size()) == head && to != std::string_view::npos &&
         digits(name.substr(head.size(), to - head.size())) && digits(name.substr(to + 2));
}

std::string quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Gives `name`, or the first of name2, name3, ... that `taken` does not hold, and takes it.
// `key` gives the form in which two names clash.
template <class Key>
std::string unique(const std::string& name, std::set<std::string>& taken, Key key) {
  std::string candidate = name;
  for (int n = 2; !taken.insert(key(candidate)).second; ++n) candidate = name + std::to_string(n);
  return candidate;
}

// A name that camel case alone makes the member of: ASCII letters, digits and "_", no digit first,
// no keyword.
bool isPlainJavaName(std::string_view name) {
  const auto plain = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  };
  return !name.empty() && !(name[0] >= '0' && name[0] <= '9') &&
         std::all_of(name.begin(), name.end(), plain) && !isJavaKeyword(name);
}

std::string same(const std::string& name) {
  return name;
}

// How a model holds a column: by its affinity, as the importer finds it. NUMERIC affinity may
// hold integers, reals and text alike, and a column without a type anything: only text keeps
// each exactly, but for a boolean, stored as 0 or 1.
struct HeldType {
  ValueType type;
  bool mixed;  // String for values that may be numbers
};

HeldType heldTypeFor(std::string_view declaredType) {
  const FieldType field = fieldTypeFor(declaredType);
  if (field.item == "INTEGER")
    return {ValueType::Long, false};
  if (field.item == "REAL")
    return {field.fromNumeric ? ValueType::String : ValueType::Double, field.fromNumeric};
  if (field.item == "TEXT")
    return {ValueType::String, field.fromNumeric};
  const bool typeless = trim(declaredType).empty();  // BLOB affinity, declared or by no type
  return {typeless ? ValueType::String : ValueType::Bytes, typeless};
}

// Describes the names of one table or view; the project's names so far are in `taken`.
class TableDescriber {
 public:
  TableDescriber(const SourceStatement& source, std::vector<ProjectWarning>& warnings,
                 std::set<std::string>& classes, std::set<std::string>& constants)
      : source_(source), warnings_(warnings), classes_(classes), constants_(constants) {}

  TableDescription describe(const TableFacts& facts) {
    TableDescription table;
    table.sqlName = source_.statement.name;
    table.sqlForm = sqlForm(table.sqlName);
    table.origin = source_.origin;
    table.view = source_.statement.type == "view";
    table.withoutRowid = facts.withoutRowid;
    if (table.sqlForm != table.sqlName)
      warn(0, "its name is quoted in SQL: " + whyQuoted(table.sqlName));
    describeClass(table);
    std::set<std::string> properties;
    for (std::size_t i = 0; i < facts.columns.size(); ++i)
      table.columns.push_back(
          describeColumn(facts.columns[i], static_cast<int>(i) + 1, table, properties));
    describeKey(table, facts, properties);
    return table;
  }

 private:
  void warn(int line, const std::string& what) {
    const std::string kind = source_.statement.type == "view" ? "view " : "table ";
    warnings_.push_back(
        {source_.origin, {line, false, kind + quoted(source_.statement.name) + ": " + what, {}}});
  }

  static std::string whyQuoted(std::string_view name) {
    return isSqliteKeyword(name) ? "an SQLite keyword" : "not a plain SQL name";
  }

  void describeClass(TableDescription& table) {
    std::string name = className(table.sqlName);
    if (name.empty())
      name = "Table";
    // Its files' names, <Class>DataSource.java the longest, must fit a file system's 255 bytes.
    constexpr std::size_t kLongestClass = 255 - std::string_view("DataSource.java").size() - 4;
    if (name.size() > kLongestClass)
      name.resize(kLongestClass);
    const bool taken =
        std::find(kTakenClassNames.begin(), kTakenClassNames.end(), name) != kTakenClassNames.end();
    if (taken || namesAnUpgradeStep(name))
      name += "_";
    // Classes are compared without case: on some file systems their files would be one file.
    // The data source's class is taken with the model's.
    std::string klass = name;
    for (int n = 2;
         classes_.count(upper(klass)) > 0 || classes_.count(upper(klass + "DataSource")) > 0; ++n)
      klass = name + std::to_string(n);
    classes_.insert(upper(klass));
    classes_.insert(upper(klass + "DataSource"));
    if (klass != className(table.sqlName))
      warn(0, "its class is " + quoted(klass) +
                  (klass == name ? "" : ", since an earlier table takes " + quoted(name)));
    table.className = klass;
    table.constant = unique(constantName(klass), constants_,
                            [](const std::string& constant) { return "TABLE_" + constant; });
  }

  ColumnDescription describeColumn(const ColumnFacts& facts, int line,
                                   const TableDescription& table,
                                   std::set<std::string>& properties) {
    ColumnDescription column;
    column.sqlName = facts.name;
    column.sqlForm = sqlForm(facts.name);
    std::string member = memberName(facts.name);
    if (member.empty())
      member = "column" + std::to_string(line);
    column.property = unique(member, properties, same);
    if (column.property != member)
      warn(line, "column " + quoted(facts.name) + " is the member " + quoted(column.property) +
                     ", since an earlier column takes " + quoted(member));
    else if (!isPlainJavaName(facts.name))
      warn(line, "column " + quoted(facts.name) + " is the member " + quoted(column.property) +
                     " in Java");
    if (column.sqlForm != column.sqlName)
      warn(line, "column " + quoted(facts.name) + " is quoted in SQL: " + whyQuoted(facts.name));
    column.constant =
        unique(table.constant + "_" + constantName(column.property), constants_, same);
    const HeldType held = heldTypeFor(facts.declaredType);
    column.type = held.type;
    column.mixed = held.mixed;
    column.nullable = !facts.notNull;
    column.generated = facts.generated;
    column.hasDefault = facts.defaultValue.has_value();
    return column;
  }

  void describeKey(TableDescription& table, const TableFacts& facts,
                   const std::set<std::string>& properties) {
    for (std::size_t i = 0; i < facts.columns.size(); ++i) {
      if (facts.columns[i].keyPart > 0)
        table.key.push_back(static_cast<int>(i));
    }
    std::sort(table.key.begin(), table.key.end(),
              [&](int a, int b) { return facts.columns[a].keyPart < facts.columns[b].keyPart; });
    for (std::size_t place = 0; place < table.key.size(); ++place)
      table.columns[table.key[place]].keyPart = static_cast<int>(place) + 1;
    if (table.view) {
      table.keyKind = KeyKind::None;
      table.key.clear();
      for (ColumnDescription& column : table.columns) column.keyPart = 0;
      warn(0,
           "a view is only read: its data source has findAll, and no insert, update, delete "
           "or find");
      return;
    }
    if (!table.key.empty()) {
      table.keyKind = facts.keyIsRowid ? KeyKind::RowidAlias : KeyKind::Declared;
      return;
    }
    // A column of the name hides the rowid under it; SQLite knows it by three.
    for (const char* name : {"rowid", "_rowid_", "oid"}) {
      const bool hidden =
          std::any_of(facts.columns.begin(), facts.columns.end(),
                      [&](const ColumnFacts& column) { return upper(column.name) == upper(name); });
      if (!hidden) {
        table.rowidSqlName = name;
        break;
      }
    }
    table.keyKind = KeyKind::Rowid;
    if (table.rowidSqlName.empty()) {
      table.keyKind = KeyKind::None;
      warn(0,
           "no primary key, and columns named rowid, _rowid_ and oid hide its rowid: its "
           "data source has findAll, and no insert, update, delete or find");
      return;
    }
    std::set<std::string> members = properties;
    table.rowidProperty = unique("rowid", members, same);
    warn(0, "no primary key: its model carries the rowid as " + quoted(table.rowidProperty) +
                ", by which update, delete and find go");
  }

  const SourceStatement& source_;
  std::vector<ProjectWarning>& warnings_;
  std::set<std::string>& classes_;
  std::set<std::string>& constants_;
};

int databaseVersion(const ProjectSource& source, const ProjectSettings& settings) {
  const int lastStep = settings.upgradeSteps.empty() ? 1 : settings.upgradeSteps.back();
  if (!settings.version)
    return std::max({1, source.userVersion, lastStep});
  const int version = *settings.version;
  if (version < source.userVersion)
    throw Failure("--version " + std::to_string(version) + " is lower than the database's " +
                  "user_version " + std::to_string(source.userVersion) +
                  ": Android cannot downgrade a database");
  if (version < lastStep)
    throw Failure("--version " + std::to_string(version) + " is lower than the upgrade step " +
                  "Migration" + std::to_string(lastStep - 1) + "To" + std::to_string(lastStep));
  return version;
}

}  // namespace

ProjectDescription describeProject(const ProjectSource& source, const ProjectSettings& settings,
                                   std::vector<ProjectWarning>& warnings) {
  ProjectDescription project;
  project.databaseName = settings.databaseName;
  project.upgradeSteps = settings.upgradeSteps;
  project.version = databaseVersion(source, settings);

  SqliteProbe probe;
  for (std::size_t i : createInOrder(probe, source.statements))
    project.createStatements.push_back(source.statements[i].statement.sql);

  std::set<std::string> classes = {"OPENHELPER"};
  std::set<std::string> constants = {"DATABASE_NAME", "DATABASE_VERSION", "CREATE_STATEMENTS"};
  for (const SourceStatement& statement : source.statements) {
    const std::string& type = statement.statement.type;
    if (type != "table" && type != "view")
      continue;
    TableDescriber describer(statement, warnings, classes, constants);
    try {
      project.tables.push_back(describer.describe(probe.facts(statement.statement.name)));
    } catch (const Failure& failure) {
      warnings.push_back({statement.origin,
                          {0,
                           false,
                           type + " " + quoted(statement.statement.name) +
                               " gets no classes: SQLite cannot read its columns (" +
                               failure.what() + "); onCreate still creates it",
                           {}}});
    }
  }
  return project;
}

}  // namespace tw
