// The window's heavy paths on large tables, each beside its toolkit floor: the least Qt itself
// needs to do for the same result, measured in the same run on the same offscreen screen.
//
// - "Model" and "Script" (all five checked), from the click until the text stands in its area
//   and the window has painted it; floor: the same emitter's text converted for Qt and shown by
//   the cheapest view that shows the same lines (LinesView), painted likewise.
// - Load of a table file, from the click until the grid has painted the new rows; floor: the
//   plain read and split of the same file into a vector behind a bare table model, a model
//   reset and the same paint.
// - Load of a table of one field of 50 MB, until the grid has painted it; floor: the window's load
//   of a table of one ordinary field, plus the plain read and split of the 50 MB file.
// - The first click on that cell, in a window that has just loaded the table, until the boxes and
//   the in-place editor show it; floor: the same click on an ordinary cell, plus one copy of the
//   50 MB name, the least that keeping it whole beside the boxes can cost.
// - The copy of the model's and of the script's area (the largest) when the user clicks its tab
//   on the table page; floor: a bare tab widget, built once, whose first page holds the table
//   page's controls as Qt's own and whose tab click gives a LinesView holding the same text the
//   focus and sets its text on the clipboard, which Qt takes without copying.
// - The first click into the model's page, which places the caret in the lines shown; floor: the
//   same click on a bare QPlainTextEdit holding the first lines of the same text.
// - The first key typed there, which builds the area's document of the whole text; floor:
//   setPlainText of the same text into a bare QPlainTextEdit.

#include "bench/BenchFields.h"
#include "bench/BenchFiles.h"
#include "bench/BenchWindow.h"
#include "bench/FloorReport.h"
#include "bench/LinesView.h"
#include "emit/Emitters.h"
#include "ui/OutputArea.h"

#include <benchmark/benchmark.h>
#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tw::bench {
namespace {

constexpr char kSmallTable[] = "small";  // loaded between the timed loads, so each one changes rows
constexpr int kTypeColumnWidth = 244;

std::unique_ptr<Window>& theWindow() {
  static std::unique_ptr<Window> window;
  return window;
}

Window& window() {
  if (!theWindow()) {
    theWindow() = std::make_unique<Window>();
    plainWrite(theWindow()->fileOf(kSmallTable), "TEXT=name\r\n");
  }
  return *theWindow();
}

// The floors' view alone on a page of the window's size, shown.
class FloorView {
 public:
  FloorView() {
    view_.resize(kWindowSize);
    view_.show();
    settle();
  }
  LinesView& view() { return view_; }

 private:
  LinesView view_;
};

FieldList fieldsOf(int count) {
  FieldList fields;
  fields.ReplaceEntries(fieldEntries(count));
  return fields;
}

QString textOf(const Lines& lines) {
  return QString::fromUtf8(lines.text().data(), static_cast<qsizetype>(lines.text().size()));
}

using Emitter = Lines (*)(std::string_view, const FieldList&);

Lines allOfScript(std::string_view tableName, const FieldList& fields) {
  return scriptLines(tableName, fields, ScriptItems{true, true, true, true, true});
}

struct Command {
  const char* figure;
  const char* copyFigure;
  const char* button;
  const char* area;
  int page;
  Emitter lines;
};

constexpr Command kCommands[] = {
    {"Model", "Copy model", "btnCreateModel", "mmoModel", 3, modelClassLines},
    {"Script", "Copy script", "Button3", "memSql", 5, allOfScript},
};

void registerCommands() {
  for (const Command& command : kCommands) {
    for (int count : kWindowFieldCounts) {
      registerFigure(
          command.figure, count,
          [&command, count](benchmark::State& state) {
            Window& w = window();
            w.holdFields(count);
            w.typeTableName(kTableName);
            // Each run replaces a text of its own size, whatever an earlier run left.
            w.click(command.button);
            settle();
            for (auto _ : state) {
              w.click(command.button);
              settle();
            }
            const QString expected = textOf(command.lines(kTableName, fieldsOf(count)));
            if (w.child<OutputArea>(command.area)->textWithCrLf() != expected)
              die(std::string(command.figure) + " left another text in its area");
          },
          [&command, count](benchmark::State& state) {
            FloorView floor;
            const FieldList fields = fieldsOf(count);
            floor.view().setText(textOf(command.lines(kTableName, fields)));
            settle();
            for (auto _ : state) {
              floor.view().setText(textOf(command.lines(kTableName, fields)));
              settle();
            }
          });
    }
  }
}

// The field list's entries behind a table view, and nothing else.
class BareEntriesModel : public QAbstractTableModel {
 public:
  void replace(std::vector<std::string> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : 2;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole)
      return {};
    const std::string_view entry = entries_[index.row()];
    const auto equals = entry.find('=');
    const std::string_view cell =
        equals == std::string_view::npos
            ? (index.column() == 0 ? std::string_view() : entry)
            : (index.column() == 0 ? entry.substr(0, equals) : entry.substr(equals + 1));
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
  }

 private:
  std::vector<std::string> entries_;
};

// No row numbers, the type column's width, the name column taking the rest.
void setOutAsTheGrid(QTableView& view, QAbstractItemModel* model) {
  view.setModel(model);
  view.verticalHeader()->hide();
  view.horizontalHeader()->setStretchLastSection(true);
  view.setColumnWidth(0, kTypeColumnWidth);
}

void registerLoad() {
  for (int count : kWindowFieldCounts) {
    registerFigure(
        "Load", count,
        [count](benchmark::State& state) {
          Window& w = window();
          w.holdFields(count);
          for (auto _ : state) {
            state.PauseTiming();
            w.load(kSmallTable);
            w.typeTableName(kTableName);
            state.ResumeTiming();
            w.click("Button2");
            settle();
          }
          if (w.gridRows() != count)
            die("Load left " + std::to_string(w.gridRows()) + " rows for " + std::to_string(count));
        },
        [count](benchmark::State& state) {
          Window& w = window();
          w.holdFields(count);  // the table's file is written
          const std::string file = w.fileOf(kTableName);
          BareEntriesModel model;
          QTableView view;
          setOutAsTheGrid(view, &model);
          view.resize(kWindowSize);
          view.show();
          settle();
          for (auto _ : state) {
            state.PauseTiming();
            model.replace({"TEXT=name"});
            settle();
            state.ResumeTiming();
            model.replace(plainParse(plainRead(file), count));
            settle();
          }
        });
  }
}

constexpr char kLongTable[] = "long";
constexpr std::size_t kLongNameBytes = 50'000'000;

std::string longName() {
  std::string name;
  name.reserve(kLongNameBytes);
  while (name.size() < kLongNameBytes) name += "long field name ";
  name.resize(kLongNameBytes);
  return name;
}

const std::string& longTableBytes() {
  static const std::string bytes = "TEXT=" + longName() + "\r\n";
  return bytes;
}

void registerLongCell() {
  registerFigure(
      "Load 50 MB cell", 1,
      [](benchmark::State& state) {
        Window& w = window();
        plainWrite(w.fileOf(kLongTable), longTableBytes());
        for (auto _ : state) {
          state.PauseTiming();
          w.load(kSmallTable);
          w.typeTableName(kLongTable);
          state.ResumeTiming();
          w.click("Button2");
          settle();
        }
        if (w.gridRows() != 1)
          die("the long table left " + std::to_string(w.gridRows()) + " rows");
      },
      [](benchmark::State& state) {
        Window& w = window();
        const std::string file = w.fileOf(kLongTable);
        plainWrite(file, longTableBytes());
        for (auto _ : state) {
          state.PauseTiming();
          w.load(kLongTable);
          w.typeTableName(kSmallTable);
          state.ResumeTiming();
          w.click("Button2");
          settle();
          benchmark::DoNotOptimize(plainParse(plainRead(file), 1));
        }
      });
  // A window of its own for every click: a box that held the name once keeps its memory.
  const auto firstClick = [](benchmark::State& state, std::string_view table,
                             std::string_view bytes, bool copyName) {
    for (auto _ : state) {
      state.PauseTiming();
      auto w = std::make_unique<Window>();
      plainWrite(w->fileOf(table), bytes);
      w->load(table);
      state.ResumeTiming();
      w->clickNameCell(1);
      settle();
      if (copyName) {
        std::string copy = longTableBytes().substr(5, kLongNameBytes);
        benchmark::DoNotOptimize(copy.data());
      }
      state.PauseTiming();
      w.reset();
      state.ResumeTiming();
    }
  };
  registerFigure(
      "Click 50 MB cell", 1,
      [firstClick](benchmark::State& state) {
        firstClick(state, kLongTable, longTableBytes(), false);
      },
      [firstClick](benchmark::State& state) {
        firstClick(state, kSmallTable, "TEXT=name\r\n", true);
      });
}

// The user's first steps in the model's page, each until the window has painted; each run starts
// from the command's fresh output, painted and gone idle, untimed, as a user sees it before acting.
// A click only places the caret in the lines shown; floor: the same click on a bare QPlainTextEdit
// at the window's size holding the first lines of the same text, enough to fill it. Select All and
// Copy hand the clipboard the whole text; floor: a LinesView holding the same text, in memory of
// its own at every run as the command's text is, hands the clipboard that text and is painted
// again, all of it selected; the clipboard lets go of the last run's. A key typed after a click
// changes the text, so the whole text goes into the area's document first; floor: setPlainText of
// the same text into a bare QPlainTextEdit, painted likewise, which builds the same document.
void click(QPlainTextEdit* edit) {
  QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
}

// Select All as the page switch and the menu make it (in the window, Ctrl+A adds a field), then
// Ctrl+C.
void copyAll(QPlainTextEdit* edit) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
}

void registerFirstSteps() {
  const Command& command = kCommands[0];
  enum class Document { kFirstLines, kWhole };
  const auto inFreshModel = [&command](benchmark::State& state, int count,
                                       void (*before)(QPlainTextEdit*),
                                       void (*step)(QPlainTextEdit*), Document expected) {
    Window& w = window();
    w.holdFields(count);
    w.typeTableName(kTableName);
    auto* area = w.child<OutputArea>(command.area);
    for (auto _ : state) {
      state.PauseTiming();
      w.click(command.button);
      settle();
      idle();
      if (before != nullptr)
        before(area);
      state.ResumeTiming();
      step(area);
      settle();
    }
    // A model of a thousand fields runs to thousands of lines, far more than the window shows.
    const bool whole = area->document()->characterCount() >= area->textWithCrLf().size() / 2;
    if (expected == Document::kWhole && !whole)
      die("the key left the model's text out of the document");
    if (expected == Document::kFirstLines && whole && count >= 1000)
      die("a click or a copy put the whole model into the document");
  };
  const auto firstLines = [&command](int count) {
    const QString text = textOf(command.lines(kTableName, fieldsOf(count)));
    constexpr int kLinesThatFillTheWindow = 40;  // 400 px in lines of 16 px text
    qsizetype end = 0;
    for (int line = 0; line < kLinesThatFillTheWindow && end >= 0; ++line)
      end = text.indexOf(u'\n', end + 1);
    return end < 0 ? text : text.left(end + 1);
  };
  // The edit holds `held` before each timed step.
  const auto onBareEdit = [](benchmark::State& state, const QString& held,
                             const std::function<void(QPlainTextEdit*)>& step) {
    QPlainTextEdit edit;
    edit.resize(kWindowSize);
    edit.show();
    settle();
    for (auto _ : state) {
      state.PauseTiming();
      edit.setPlainText(held);
      settle();
      idle();
      state.ResumeTiming();
      step(&edit);
      settle();
    }
  };
  for (int count : kWindowFieldCounts) {
    registerFigure(
        "First click in Model", count,
        [inFreshModel, count](benchmark::State& state) {
          inFreshModel(state, count, nullptr, click, Document::kFirstLines);
        },
        [onBareEdit, firstLines, count](benchmark::State& state) {
          onBareEdit(state, firstLines(count), click);
        });
    registerFigure(
        "Copy all in Model", count,
        [inFreshModel, count](benchmark::State& state) {
          inFreshModel(state, count, nullptr, copyAll, Document::kFirstLines);
        },
        [&command, count](benchmark::State& state) {
          const QString text = textOf(command.lines(kTableName, fieldsOf(count)));
          LinesView view;
          view.resize(kWindowSize);
          view.show();
          settle();
          for (auto _ : state) {
            state.PauseTiming();
            view.setText(QString(text.constData(), text.size()));  // fresh, as each command's
            settle();
            state.ResumeTiming();
            view.selectAll();
            QApplication::clipboard()->setText(view.text());
            settle();
          }
        });
    registerFigure(
        "First key in Model", count,
        [inFreshModel, count](benchmark::State& state) {
          inFreshModel(
              state, count, click, [](QPlainTextEdit* edit) { QTest::keyClick(edit, Qt::Key_X); },
              Document::kWhole);
        },
        [&command, onBareEdit, count](benchmark::State& state) {
          const QString text = textOf(command.lines(kTableName, fieldsOf(count)));
          onBareEdit(state, QString(), [&text](QPlainTextEdit* edit) { edit->setPlainText(text); });
        });
  }
}

// The table page's controls as Qt's own widgets, set out as the window sets them out, the focus
// in the type box. Every switch from that page hides them, and their hide events, the grid's
// geometry and the focus leaving the box are Qt's work, not the output area's.
QWidget* stockTablePage(QAbstractItemModel* entries) {
  auto* page = new QWidget;
  auto* group = new QGroupBox(QStringLiteral("Define field"), page);
  group->setFixedHeight(95);
  (new QLabel(QStringLiteral("Field type"), group))->move(10, 16);
  (new QLabel(QStringLiteral("Field name"), group))->move(161, 16);
  auto* type = new QComboBox(group);
  type->setEditable(true);
  type->addItems({"INTEGER", "REAL", "BLOB", "TEXT", "NULL"});
  type->setGeometry(8, 35, 147, 21);
  (new QLineEdit(group))->setGeometry(159, 35, 120, 21);
  for (int left : {8, 120, 232})
    (new QPushButton(QStringLiteral("Add"), group))->setGeometry(left, 64, 109, 25);
  (new QLabel(QStringLiteral("0"), group))->hide();
  auto* grid = new QTableView(page);
  setOutAsTheGrid(*grid, entries);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(group);
  layout->addWidget(grid);
  type->setFocus();
  return page;
}

// The user's click on the command's tab until the clipboard holds its text.
void registerCopy() {
  for (const Command& command : kCommands) {
    for (int count : kWindowFieldCounts) {
      registerFigure(
          command.copyFigure, count,
          [&command, count](benchmark::State& state) {
            Window& w = window();
            w.holdFields(count);
            w.typeTableName(kTableName);
            w.click(command.button);
            auto* pager = w.child<QTabWidget>("pager");
            for (auto _ : state) {
              state.PauseTiming();
              pager->setCurrentIndex(0);
              settle();
              state.ResumeTiming();
              w.clickTab(command.page);
            }
            const std::string expected = command.lines(kTableName, fieldsOf(count)).text();
            if (QApplication::clipboard()->text().toStdString() != expected)
              die(std::string("the clipboard does not hold the text of ") + command.figure);
          },
          [&command, count](benchmark::State& state) {
            // Two pages, the table page's controls and a view holding the text, and a tab
            // click that gives the view the focus and puts its text on the clipboard.
            BareEntriesModel entries;
            entries.replace(std::vector<std::string>(count, "TEXT=name"));
            QTabWidget pager;
            pager.resize(kWindowSize);
            pager.addTab(stockTablePage(&entries), QStringLiteral("Table"));
            auto* view = new LinesView;
            pager.addTab(view, QString::fromLatin1(command.figure));
            view->setText(textOf(command.lines(kTableName, fieldsOf(count))));
            QObject::connect(&pager, &QTabWidget::currentChanged, [view](int index) {
              if (index != 1)
                return;
              view->setFocus();
              QApplication::clipboard()->setText(view->text());
            });
            pager.show();
            settle();
            QTabBar* tabs = pager.tabBar();
            for (auto _ : state) {
              state.PauseTiming();
              pager.setCurrentIndex(0);
              settle();
              state.ResumeTiming();
              QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            }
          });
    }
  }
}

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tw::bench::prepareApplication();
  tw::bench::registerCommands();
  tw::bench::registerLoad();
  tw::bench::registerLongCell();
  tw::bench::registerCopy();
  tw::bench::registerFirstSteps();
  // What a user feels: an action under 100 ms at 32,767 fields, SQLite's most columns; a figure
  // of a frame (16 ms) and more within twice its floor.
  tw::bench::Targets targets{2, 12};
  targets.seconds = 0.1;
  targets.secondsAt = 32767;
  targets.ratioFrom = 0.016;
  const int status = tw::bench::runWithFloorReport(argc, argv, targets);
  tw::bench::theWindow().reset();  // before the application goes, and with it its Data folder
  return status;
}
