#pragma once

#include <QImage>

#include <thread>
#include <vector>

namespace tw {

// What the window's first frame waits for that needs no display: the system's font
// configuration (fontconfig's files and caches, about 10 ms, the largest single step before the
// first frame) and the window icon's pictures. Made before the application object, it reads both
// on a thread of its own while the application connects to the display; Qt then finds the
// configuration loaded.
class StartupLoad {
 public:
  StartupLoad();
  ~StartupLoad();
  StartupLoad(const StartupLoad&) = delete;
  StartupLoad& operator=(const StartupLoad&) = delete;

  // Waits until both are read and hands over the icon's renditions. Call it before the first
  // widget is made: should Qt reach the font configuration first, it would load a copy of its own.
  std::vector<QImage> takeWindowIcon();

 private:
  std::vector<QImage> iconRenditions_;
  std::thread loading_;
};

}  // namespace tw
