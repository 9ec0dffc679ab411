#pragma once

#include "bench/BenchFiles.h"
#include "ui/frmMain.h"

#include <QSize>
#include <QString>
#include <QTabBar>
#include <QWidget>

#include <string>
#include <string_view>

namespace tw::bench {

// The window's designed client size.
inline constexpr QSize kWindowSize(707, 400);

[[noreturn]] void die(const std::string& why);

// Lets the window handle what is pending, its paints included.
void settle();

// One turn of a running event loop, as the window takes between a user's steps: it also runs
// what the window leaves until its loop next waits for events.
void idle();

// Sets the application up as the program's main() does, its thread pool of one thread included.
// Makes every message box a fault: none is expected, and one would wait for a click. Drops the
// offscreen platform's note, at every window shown, that it sizes windows itself.
void prepareApplication();

// The program's window, shown at its designed size over a Data folder of its own, with every
// operation of the check list checked, as "Check All" leaves them. Its controls are found by
// their names, and driven as the user drives them.
class Window {
 public:
  Window();

  template <class Widget>
  Widget* child(const char* name) {
    auto* widget = form_.findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr)
      die(std::string("the window has no ") + name);
    return widget;
  }

  void typeTableName(std::string_view table);
  void click(const char* button);
  void clickTab(int page);      // a user's switch, which copies an output page
  void clickNameCell(int row);  // a press on the grid, as row selection starts

  // Types `table` into the name box and presses "Load table".
  void load(std::string_view table);

  // The window holding the benchmark table of `count` fields, its file written first.
  void holdFields(int count);
  int gridRows();

  std::string fileOf(std::string_view table) const { return folder_.file(table); }

 private:
  BenchFolder folder_;
  TForm1 form_;
  QTabBar* tabs_;  // found once: the copies time a click on it
  int heldFields_ = -1;
};

}  // namespace tw::bench
