#pragma once

#include <QImage>

#include <vector>

namespace tw {

// The window icon's renditions embedded in the program, decoded: the sizes up to 128 px. Needs no
// application object, so it may run on any thread.
std::vector<QImage> windowIconRenditions();

// Sets up the running application as the desktop knows it: the title that captions the
// taskbar button and every message box, the icon of every window, and the id of the installed
// desktop entry, by which docks and Wayland compositors match the window to its launcher; and
// gets ready what the window's first caption waits for, Qt's font database and accessibility
// bridge. Call it once the application object exists, before the window is created, with the
// icon's renditions.
void setUpApplication(const std::vector<QImage>& iconRenditions);

}  // namespace tw
