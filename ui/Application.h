#pragma once

namespace tw {

// Sets up the running application as the desktop knows it: the title that captions the
// taskbar button and every message box, the icon of every window, and the id of the installed
// desktop entry, by which docks and Wayland compositors match the window to its launcher. Call it
// once the application object exists, before the window is created.
void setUpApplication();

}  // namespace tw
