// The window with long fields: a table of one field of 10 KB, 100 KB or 1 MB ("<action>" at that
// many kilobytes) and one of 100 fields of 100 KB ("<action> x100" at 100). Each action runs from
// the user's click, key or wheel turn until the window has painted. Its floor: the bytes the
// action writes, shows or reads appended to a fresh string and handed to the clipboard.
//
// - Define, Create, Model, Columns, Script (all five checked): a command's page; its bytes, the
//   page's text.
// - Copy model: the click on the tab "Create Model" from the table page, which selects the page
//   and copies it; Click, Key, Wheel in model: the first click into a fresh model page, a key
//   typed after it, a wheel turn over it; each the model's text.
// - Add, Edit, Delete: with the long field's row clicked, so that the boxes hold it; its entry.
// - Save, Load: the table file.

#include "bench/BenchFiles.h"
#include "bench/BenchWindow.h"
#include "bench/FloorReport.h"
#include "emit/Emitters.h"
#include "model/FieldList.h"
#include "model/TableFiles.h"
#include "ui/Dialogs.h"
#include "ui/OutputArea.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QClipboard>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tw::bench {
namespace {

constexpr char kLongTable[] = "long";
constexpr char kSmallTable[] = "small";

struct LongTable {
  const char* suffix;
  int kilobytes;  // of each long field
  int fields;     // long ones, after the key
};

constexpr LongTable kTables[] = {{"", 10, 1}, {"", 100, 1}, {"", 1000, 1}, {" x100", 100, 100}};

// Field i's name: its number, then words, to the size.
std::string longName(int i, int kilobytes) {
  std::string name = "field" + std::to_string(i) + "_";
  while (name.size() < static_cast<std::size_t>(kilobytes) * 1000) name += "long_name_";
  name.resize(static_cast<std::size_t>(kilobytes) * 1000);
  return name;
}

std::vector<std::string> entriesOf(const LongTable& table) {
  std::vector<std::string> entries = {"INTEGER PRIMARY KEY=id"};
  for (int i = 1; i <= table.fields; ++i) entries.push_back("TEXT=" + longName(i, table.kilobytes));
  return entries;
}

FieldList fieldsOf(const LongTable& table) {
  FieldList fields;
  fields.ReplaceEntries(entriesOf(table));
  return fields;
}

Lines allOfScript(std::string_view tableName, const FieldList& fields) {
  return scriptLines(tableName, fields, ScriptItems{true, true, true, true, true});
}

using Emitter = Lines (*)(std::string_view, const FieldList&);

struct Command {
  const char* figure;
  const char* button;
  const char* area;
  Emitter lines;
};

constexpr Command kCommands[] = {
    {"Define", "btnDefineHelper", "mmoDefine", defineHelperLines},
    {"Create", "btnCreateHelper", "mmoCreate", createStatementLines},
    {"Model", "btnCreateModel", "mmoModel", modelClassLines},
    {"Columns", "btnCols", "mmoCols", columnArrayLines},
    {"Script", "Button3", "memSql", allOfScript},
};
constexpr int kModelPage = 3;

// The window holding the long table, loaded from its file, and a small table to load between
// the timed loads.
struct LongWindow {
  explicit LongWindow(const LongTable& table) {
    plainWrite(window.fileOf(kSmallTable), "TEXT=name\r\n");
    plainWrite(window.fileOf(kLongTable), tableFileText(entriesOf(table)));
    window.load(kLongTable);
    if (window.gridRows() != table.fields + 1)
      die("the long table shows " + std::to_string(window.gridRows()) + " rows");
  }
  // The model's page, fresh and painted, the window gone idle, as a user sees it.
  OutputArea* freshModel() {
    window.click("btnCreateModel");
    settle();
    idle();
    return window.child<OutputArea>("mmoModel");
  }
  // The long table loaded again and its first long field's row clicked.
  void clickLongRow() {
    window.load(kLongTable);
    window.clickNameCell(2);
    settle();
  }
  Window window;
};

// One action: `prepare` runs untimed before each timed `act`.
struct Action {
  const char* figure;
  std::function<void(LongWindow&)> prepare;
  std::function<void(LongWindow&)> act;
  std::function<std::string(const LongTable&)> bytes;  // for the floor
};

std::string modelText(const LongTable& table) {
  return modelClassLines(kLongTable, fieldsOf(table)).text();
}

std::string longEntry(const LongTable& table) {
  return entriesOf(table)[1];
}

std::string tableFile(const LongTable& table) {
  return tableFileText(entriesOf(table));
}

void turnTheWheel(QWidget* viewport) {
  QWheelEvent wheel(QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                    Qt::NoButton, {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
}

std::vector<Action> actions() {
  std::vector<Action> all;
  for (const Command& command : kCommands) {
    all.push_back({command.figure, nullptr,
                   [&command](LongWindow& w) { w.window.click(command.button); },
                   [&command](const LongTable& table) {
                     return command.lines(kLongTable, fieldsOf(table)).text();
                   }});
  }
  all.push_back({"Copy model",
                 [](LongWindow& w) {
                   w.freshModel();
                   w.window.child<QTabWidget>("pager")->setCurrentIndex(0);
                   settle();
                 },
                 [](LongWindow& w) { w.window.clickTab(kModelPage); }, modelText});
  all.push_back({"Click in model", [](LongWindow& w) { w.freshModel(); },
                 [](LongWindow& w) {
                   QTest::mouseClick(w.window.child<OutputArea>("mmoModel")->viewport(),
                                     Qt::LeftButton, {}, QPoint(5, 5));
                 },
                 modelText});
  all.push_back(
      {"Key in model",
       [](LongWindow& w) {
         QTest::mouseClick(w.freshModel()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
         settle();
       },
       [](LongWindow& w) { QTest::keyClick(w.window.child<OutputArea>("mmoModel"), Qt::Key_X); },
       modelText});
  all.push_back(
      {"Wheel in model", [](LongWindow& w) { w.freshModel(); },
       [](LongWindow& w) { turnTheWheel(w.window.child<OutputArea>("mmoModel")->viewport()); },
       modelText});
  all.push_back({"Add", [](LongWindow& w) { w.clickLongRow(); },
                 [](LongWindow& w) { w.window.click("btnSave"); }, longEntry});
  all.push_back({"Edit", [](LongWindow& w) { w.clickLongRow(); },
                 [](LongWindow& w) { w.window.click("btnEsit"); }, longEntry});
  all.push_back({"Delete", [](LongWindow& w) { w.clickLongRow(); },
                 [](LongWindow& w) { w.window.click("btnDelete"); }, longEntry});
  all.push_back({"Save", [](LongWindow& w) { w.window.load(kLongTable); },
                 [](LongWindow& w) { w.window.click("Button1"); }, tableFile});
  all.push_back({"Load",
                 [](LongWindow& w) {
                   w.window.load(kSmallTable);
                   w.window.typeTableName(kLongTable);
                 },
                 [](LongWindow& w) { w.window.click("Button2"); }, tableFile});
  return all;
}

// An action prepared before each run (a fresh page, the row clicked) runs this many times a
// repetition.
constexpr int kPreparedIterations = 10;

void registerActions() {
  static const std::vector<Action> all = actions();
  for (const Action& action : all) {
    for (const LongTable& table : kTables) {
      registerFigure(
          std::string(action.figure) + table.suffix, table.kilobytes,
          [&action, &table](benchmark::State& state) {
            LongWindow w(table);
            w.window.typeTableName(kLongTable);
            for (auto _ : state) {
              state.PauseTiming();
              if (action.prepare)
                action.prepare(w);
              state.ResumeTiming();
              action.act(w);
              settle();
            }
          },
          [&action, &table](benchmark::State& state) {
            const std::string bytes = action.bytes(table);
            for (auto _ : state) {
              std::string copy;
              copy.append(bytes);
              QApplication::clipboard()->setText(
                  QString::fromUtf8(copy.data(), static_cast<qsizetype>(copy.size())));
              settle();
            }
          },
          action.prepare ? kPreparedIterations : 0);
    }
  }
}

// What each page holds after its command, and what Save writes, checked once before the run.
void checkTheWindowKeepsEveryByte() {
  for (const LongTable& table : kTables) {
    LongWindow w(table);
    w.window.typeTableName(kLongTable);
    for (const Command& command : kCommands) {
      w.window.click(command.button);
      settle();
      if (w.window.child<OutputArea>(command.area)->textWithCrLf().toStdString() !=
          command.lines(kLongTable, fieldsOf(table)).text())
        die(std::string(command.figure) + " left another text in its page");
    }
    w.window.click("Button1");
    if (plainRead(w.window.fileOf(kLongTable)) != tableFile(table))
      die("Save wrote another table file");
  }
}

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tw::bench::prepareApplication();
  // Save's box says where the table went; any other box is a fault.
  tw::answerBoxesWith([](tw::BoxKind kind, const QString& text) {
    if (kind != tw::BoxKind::Information)
      tw::bench::die("a message box asked: " + text.toStdString());
  });
  tw::bench::checkTheWindowKeepsEveryByte();
  tw::bench::registerActions();
  tw::bench::Targets targets{0, 150, 1.0, 10, 1000, "KB"};
  return tw::bench::runWithFloorReport(argc, argv, targets);
}
