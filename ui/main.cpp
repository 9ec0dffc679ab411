#include "ui/Dialogs.h"
#include "ui/frmMain.h"

#include <QApplication>

// The application's title names the program to the desktop and captions every message box; it
// is not the application's display name, which Qt would append to the window's own caption.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(tw::kApplicationTitle));
  // Typing the beginning of a caption in the check list selects its item when each character
  // follows the one before within half a second.
  QApplication::setKeyboardInputInterval(500);
  tw::TForm1 Form1;
  Form1.show();
  return app.exec();
}
