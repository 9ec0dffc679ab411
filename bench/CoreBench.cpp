// The emitters, the field list and the table files, each beside its floor: the same bytes or the
// same entries produced by plain appends into storage allocated once, from pieces computed
// beforehand. Run by scripts/bench, which prints the report of figures and ratios.

#include "bench/BenchFields.h"
#include "bench/BenchFiles.h"
#include "bench/FloorReport.h"
#include "emit/Emitters.h"
#include "emit/JavaNamesAndTypes.h"
#include "model/FieldList.h"
#include "model/TableFiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw::bench {
namespace {

// The name forms of one field row, computed before the floors run.
struct RowPieces {
  std::string upperName;         // upper(name)
  std::string lowerName;         // lower(name)
  std::string lowerTrimmedName;  // lower(trim(name))
  std::string upperType;         // upper(type)
  std::string javaType;          // Sql2Android(type)
  std::string trimmedJavaType;   // trim(Sql2Android(type))
};

struct Pieces {
  std::string table;       // upper(trim(T))
  std::string tableValue;  // lower(T)
  std::string klass;       // FirstCapWord(trim(T))
  std::string object;      // lower(trim(T))
  std::vector<RowPieces> rows;
};

// One size of the benchmark table: its entries, the field list holding them, and the pieces the
// floors write from.
struct Table {
  std::vector<std::string> entries;
  FieldList fields;
  Pieces pieces;
};

const Table& tableOf(int count) {
  static std::map<int, Table> tables;
  auto found = tables.find(count);
  if (found != tables.end())
    return found->second;
  Table& table = tables[count];
  table.entries = fieldEntries(count);
  table.fields.ReplaceEntries(table.entries);
  Pieces& p = table.pieces;
  p.table = upper(trim(kTableName));
  p.tableValue = lower(kTableName);
  p.klass = FirstCapWord(trim(kTableName));
  p.object = lower(trim(kTableName));
  for (int r = 1; r < table.fields.RowCount(); ++r) {
    const std::string type = table.fields.CellText(0, r);
    const std::string name = table.fields.CellText(1, r);
    p.rows.push_back({upper(name), lower(name), lower(trim(name)), upper(type), Sql2Android(type),
                      trim(Sql2Android(type))});
  }
  return table;
}

// The floors' only way to write: append the pieces of a line, then CR LF.
template <class... Piece>
void line(std::string& out, const Piece&... pieces) {
  (out.append(std::string_view(pieces)), ...);
  out.append("\r\n");
}

void defineFloor(std::string& out, const Pieces& p) {
  line(out, "public static final String  TABLE_", p.table, " = \"", p.tableValue, "\";");
  for (const RowPieces& row : p.rows)
    line(out, "public static final String ", p.table, "_", row.upperName, " = \"", row.lowerName,
         "\";");
}

void createFloor(std::string& out, const Pieces& p) {
  line(out, "private static final String TABLE_CREATE_", p.table, " = ");
  line(out, " \"CREATE TABLE \"+ TABLE_", p.table, " +\" (\"+");
  const std::size_t last = p.rows.size() - 1;
  for (std::size_t r = 0; r < last; ++r)
    line(out, p.table, "_", p.rows[r].upperName, " + \" ", p.rows[r].upperType, ", \"+");
  line(out, p.table, "_", p.rows[last].upperName, " + \" ", p.rows[last].upperType, ")\";");
}

void modelFloor(std::string& out, const Pieces& p) {
  line(out, "import android .os.Parcel;");
  line(out, "import android .os.Parcelable;");
  line(out, "public class ", p.klass, " implements Parcelable {");
  for (const RowPieces& row : p.rows)
    line(out, "private ", row.javaType, " ", row.lowerTrimmedName, ";");
  for (const RowPieces& row : p.rows) {
    line(out, "public ", row.javaType, " get", row.upperName, "() {");
    line(out, "return ", row.lowerName, ";");
    line(out, "}");
    line(out, "public void set", row.upperName, "(", row.javaType, " ", row.lowerName, ") {");
    line(out, "this.", row.lowerName, " = ", row.lowerName, ";");
    line(out, "}");
  }
  line(out, "@Override");
  line(out, "public String toString(){");
  line(out, " return \"\";");
  line(out, "}");
  line(out, "public ", p.klass, "(){");
  line(out, "}");
  line(out, "public ", p.klass, "( Parcel in){");
  for (const RowPieces& row : p.rows)
    line(out, row.lowerName, " = in.read", row.trimmedJavaType, "();");
  line(out, "}");
  line(out, "@Override");
  line(out, "public int describeContents(){");
  line(out, "return 0;");
  line(out, "}");
  line(out, "@Override");
  line(out, "public void writeToParcel(Parcel dest, int flags){");
  for (const RowPieces& row : p.rows)
    line(out, "dest.write", row.trimmedJavaType, "(", row.lowerName, ");");
  line(out, "}");
  line(out, "public static final Parcelable.Creator<", p.klass, "> CREATOR = ");
  line(out, " new Parcelable.Creator<", p.klass, ">(){");
  line(out, "@Override");
  line(out, "public ", p.klass, " createFromParcel(Parcel source){");
  line(out, "return new ", p.klass, "(source);");
  line(out, "}");
  line(out, "@Override");
  line(out, "public ", p.klass, "[] newArray(int size){");
  line(out, "return new ", p.klass, "[size];");
  line(out, "}");
  line(out, "};");
  line(out, "}");
}

void columnsFloor(std::string& out, const Pieces& p) {
  line(out, "private static final String[] ", p.object, "_cols = {");
  const std::size_t last = p.rows.size() - 1;
  for (std::size_t r = 0; r < last; ++r)
    line(out, "OpenHelper. ", p.table, "_", p.rows[r].upperName, ", ");
  line(out, "OpenHelper. ", p.table, "_", p.rows[last].upperName, "};");
}

void valueLinesFloor(std::string& out, const Pieces& p) {
  for (const RowPieces& row : p.rows)
    line(out, "values.put(OpenHelper.", p.table, "_", row.upperName, ", ", p.object, ".get",
         row.upperName, "());");
}

void insertFloor(std::string& out, const Pieces& p) {
  line(out, "public ", p.klass, " insert", p.klass, "(", p.klass, " ", p.object, "){");
  line(out, "ContentValues values = new ContentValues();");
  valueLinesFloor(out, p);
  line(out, "long insertId = database.insert(OpenHelper.TABLE_", p.table, ", null,values);");
  line(out, p.object, ".setID(insertId);");
  line(out, "return ", p.object, ";");
  line(out, "}");
}

void updateFloor(std::string& out, const Pieces& p) {
  const std::string& key = p.rows.front().upperName;
  line(out, "public int update", p.klass, "(", p.klass, " ", p.object, "){");
  line(out, "ContentValues values = new ContentValues();");
  valueLinesFloor(out, p);
  line(out, "String where = OpenHelper.", p.table, "_", key, " +\"=\"+ ", p.object, ".get", key,
       "();");
  line(out, "int result = database.update(OpenHelper.TABLE_", p.table, ", values, where, null);");
  line(out, "return result;");
  line(out, "}");
}

void deleteFloor(std::string& out, const Pieces& p) {
  line(out, "public boolean delete", p.klass, "(", p.klass, " ", p.object, "){");
  line(out, "String where = OpenHelper.", p.table, "_ID +\"=\"+ ", p.object, ".getID();");
  line(out, "int result = database.delete(OpenHelper.TABLE_", p.table, ", where, null);");
  line(out, "return (result==1);");
  line(out, "}");
}

void queryFloor(std::string& out, const Pieces& p) {
  line(out, "Cursor cursor = database.query(OpenHelper.TABLE_", p.table, ",", p.object,
       "_cols, where, null, null, null, null);");
  line(out, "if (cursor.getCount()>0){");
}

void setLinesFloor(std::string& out, const Pieces& p) {
  for (const RowPieces& row : p.rows)
    line(out, p.object, ".set", row.upperName, "(cursor.get", row.javaType,
         "(cursor.getColumnIndex(OpenHelper.", p.table, "_", row.upperName, ")));");
}

void findFloor(std::string& out, const Pieces& p) {
  line(out, "public ", p.klass, " find", p.klass, "(String where){");
  queryFloor(out, p);
  line(out, p.klass, " ", p.object, " = new ", p.klass, "();");
  line(out, "cursor.moveToFirst();");
  setLinesFloor(out, p);
  line(out, "return ", p.object, ";");
  line(out, "} else return null;");
  line(out, "}");
}

void findAllFloor(std::string& out, const Pieces& p) {
  line(out, "public List<", p.klass, "> findAll", p.klass, "(String where){");
  line(out, "List<", p.klass, "> ", p.object, "s = new ArrayList<", p.klass, ">();");
  queryFloor(out, p);
  line(out, "while (cursor.moveToNext()){");
  line(out, p.klass, " ", p.object, " = new ", p.klass, "();");
  setLinesFloor(out, p);
  line(out, p.object, "s.add(", p.object, ");");
  line(out, "}");
  line(out, "}");
  line(out, "return ", p.object, "s;");
  line(out, "}");
}

void scriptFloor(std::string& out, const Pieces& p) {
  insertFloor(out, p);
  updateFloor(out, p);
  deleteFloor(out, p);
  findFloor(out, p);
  findAllFloor(out, p);
}

Lines allOfScript(std::string_view tableName, const FieldList& fields) {
  return scriptLines(tableName, fields, ScriptItems{true, true, true, true, true});
}

struct EmitterFigure {
  const char* name;
  Lines (*emit)(std::string_view, const FieldList&);
  void (*floor)(std::string&, const Pieces&);
};

constexpr EmitterFigure kEmitters[] = {
    {"define", defineHelperLines, defineFloor},    {"create", createStatementLines, createFloor},
    {"model", modelClassLines, modelFloor},        {"columns", columnArrayLines, columnsFloor},
    {"insert", insertMethodLines, insertFloor},    {"update", updateMethodLines, updateFloor},
    {"delete", deleteMethodLines, deleteFloor},    {"find", findMethodLines, findFloor},
    {"findAll", findAllMethodLines, findAllFloor}, {"script", allOfScript, scriptFloor},
};

std::string floorText(const EmitterFigure& figure, const Pieces& pieces, std::size_t bytes) {
  std::string out;
  out.reserve(bytes);
  figure.floor(out, pieces);
  return out;
}

// A floor counts only if it writes exactly what it stands for.
bool floorsWriteTheSameBytes() {
  bool same = true;
  for (int count : kFieldCounts) {
    const Table& table = tableOf(count);
    for (const EmitterFigure& figure : kEmitters) {
      const std::string emitted = figure.emit(kTableName, table.fields).text();
      if (floorText(figure, table.pieces, emitted.size()) != emitted) {
        std::fprintf(stderr, "the floor of %s writes other bytes for %d fields\n", figure.name,
                     count);
        same = false;
      }
    }
  }
  return same;
}

void registerEmitters() {
  for (const EmitterFigure& figure : kEmitters) {
    for (int count : kFieldCounts) {
      registerFigure(
          figure.name, count,
          [&figure, count](benchmark::State& state) {
            const Table& table = tableOf(count);
            for (auto _ : state) {
              Lines lines = figure.emit(kTableName, table.fields);
              benchmark::DoNotOptimize(lines.text().data());
            }
          },
          [&figure, count](benchmark::State& state) {
            const Table& table = tableOf(count);
            const std::size_t bytes = figure.emit(kTableName, table.fields).text().size();
            for (auto _ : state) {
              std::string text = floorText(figure, table.pieces, bytes);
              benchmark::DoNotOptimize(text.data());
            }
          });
    }
  }
}

// The field list ----------------------------------------------------------------------------

std::vector<std::string> copiedEntries(const std::vector<std::string>& entries) {
  std::vector<std::string> copy;
  copy.reserve(entries.size());
  for (const std::string& entry : entries) copy.push_back(entry);
  return copy;
}

void registerFieldList() {
  for (int count : kFieldCounts) {
    // The list is handed a copy of the entries, as a load hands it the lines it read, and lets
    // go of the entries it held.
    registerFigure(
        "ReplaceEntries", count,
        [count](benchmark::State& state) {
          const Table& table = tableOf(count);
          FieldList fields;
          for (auto _ : state) {
            fields.ReplaceEntries(table.entries);
            benchmark::DoNotOptimize(fields.RowCount());
          }
        },
        [count](benchmark::State& state) {
          const Table& table = tableOf(count);
          std::vector<std::string> held;
          for (auto _ : state) {
            held = copiedEntries(table.entries);
            benchmark::DoNotOptimize(held.data());
          }
        });

    // `count` Adds onto a list whose current row holds a field, so every one appends.
    registerFigure(
        "AddField", count,
        [count](benchmark::State& state) {
          const std::vector<TypeAndName> inputs = fieldInputs(count);
          for (auto _ : state) {
            FieldList fields;
            fields.ReplaceEntries({"INTEGER PRIMARY KEY=id"});
            for (const TypeAndName& input : inputs) fields.AddField(input.type, input.name);
            benchmark::DoNotOptimize(fields.RowCount());
          }
        },
        [count](benchmark::State& state) {
          const std::vector<TypeAndName> inputs = fieldInputs(count);
          for (auto _ : state) {
            std::vector<std::string> entries;
            entries.reserve(inputs.size() + 1);
            entries.emplace_back("INTEGER PRIMARY KEY=id");
            for (const TypeAndName& input : inputs) {
              std::string entry;
              entry.reserve(input.type.size() + 1 + input.name.size());
              entry.append(input.type).append("=").append(input.name);
              entries.push_back(std::move(entry));
            }
            benchmark::DoNotOptimize(entries.data());
          }
        });
  }
}

// The table files ----------------------------------------------------------------------------

const BenchFolder& benchFolder() {
  static const BenchFolder folder;
  return folder;
}

bool fileFloorsGiveTheSameResults() {
  bool same = true;
  for (int count : kFieldCounts) {
    const Table& table = tableOf(count);
    const std::string text = tableFileText(table.entries);
    if (plainFileText(table.entries) != text) {
      std::fprintf(stderr, "the floor of tableFileText writes other bytes for %d fields\n", count);
      same = false;
    }
    if (plainParse(text, table.entries.size()) != readTableFileText(text)) {
      std::fprintf(stderr, "the floor of readTableFileText reads other lines for %d fields\n",
                   count);
      same = false;
    }
  }
  return same;
}

void registerTableFiles() {
  for (int count : kFieldCounts) {
    registerFigure(
        "tableFileText", count,
        [count](benchmark::State& state) {
          const Table& table = tableOf(count);
          for (auto _ : state) {
            std::string text = tableFileText(table.entries);
            benchmark::DoNotOptimize(text.data());
          }
        },
        [count](benchmark::State& state) {
          const Table& table = tableOf(count);
          for (auto _ : state) {
            std::string text = plainFileText(table.entries);
            benchmark::DoNotOptimize(text.data());
          }
        });

    registerFigure(
        "saveTable", count,
        [count](benchmark::State& state) {
          const Table& table = tableOf(count);
          const BenchFolder& folder = benchFolder();
          for (auto _ : state)
            saveTable(folder.executable(), kTableName, table.fields, [](const std::string&) {});
        },
        [count](benchmark::State& state) {
          const Table& table = tableOf(count);
          const std::string file = benchFolder().file(kTableName);
          // Save makes its file reach the disk before it renames it over the old one; without
          // the same wait the floor would time the page cache and the figure the disk.
          for (auto _ : state) plainDurableWrite(file, plainFileText(table.entries));
        });

    registerFigure(
        "readTableFileText", count,
        [count](benchmark::State& state) {
          const std::string text = tableFileText(tableOf(count).entries);
          for (auto _ : state) {
            std::vector<std::string> lines = readTableFileText(text);
            benchmark::DoNotOptimize(lines.data());
          }
        },
        [count](benchmark::State& state) {
          const std::string text = tableFileText(tableOf(count).entries);
          for (auto _ : state) {
            std::vector<std::string> lines = plainParse(text, count);
            benchmark::DoNotOptimize(lines.data());
          }
        });

    // Each writes the file it reads first: the benchmarks may run in any order.
    registerFigure(
        "loadTable", count,
        [count](benchmark::State& state) {
          const BenchFolder& folder = benchFolder();
          plainWrite(folder.file(kTableName), tableFileText(tableOf(count).entries));
          FieldList fields;
          for (auto _ : state) {
            loadTable(folder.executable(), kTableName, fields);
            benchmark::DoNotOptimize(fields.RowCount());
          }
        },
        [count](benchmark::State& state) {
          const std::string file = benchFolder().file(kTableName);
          plainWrite(file, tableFileText(tableOf(count).entries));
          std::vector<std::string> held;
          for (auto _ : state) {
            held = plainParse(plainRead(file), count);
            benchmark::DoNotOptimize(held.data());
          }
        });
  }
}

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) {
  using namespace tw::bench;
  if (!floorsWriteTheSameBytes() || !fileFloorsGiveTheSameResults())
    return 1;
  registerEmitters();
  registerFieldList();
  registerTableFiles();
  return runWithFloorReport(argc, argv, Targets{3, 12});
}
