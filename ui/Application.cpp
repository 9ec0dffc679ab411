#include "ui/Application.h"

#include "ui/Dialogs.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

namespace tw {

namespace {

// The icon's renditions embedded in the program, one per size the desktop's theme holds.
QIcon embeddedIcon() {
  QIcon icon;
  QDirIterator renditions(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
  while (renditions.hasNext()) icon.addFile(renditions.next());
  return icon;
}

}  // namespace

void setUpApplication() {
  // The title is not the application's display name, which Qt would append to the window's own
  // caption. Under X it is also the class of every window, which the launcher's StartupWMClass
  // names.
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  QGuiApplication::setDesktopFileName(QStringLiteral(TW_APP_ID));
  QApplication::setWindowIcon(embeddedIcon());
  // Typing the beginning of a caption in the check list selects its item when each character
  // follows the one before within half a second.
  QApplication::setKeyboardInputInterval(500);
}

}  // namespace tw
