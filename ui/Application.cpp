#include "ui/Application.h"

#include "ui/Dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QThreadPool>

#include <thread>

namespace tw {

std::vector<QImage> windowIconRenditions() {
  std::vector<QImage> renditions;
  QDirIterator files(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    // Named as PNG, so that the reader does not load every image plug-in to ask it.
    QImageReader reader(files.next(), "png");
    reader.setAutoDetectImageFormat(false);
    renditions.push_back(reader.read());
  }
  return renditions;
}

void setUpApplication(const std::vector<QImage>& iconRenditions) {
  // The window's first caption waits for Qt's font database, its list of every font the system
  // has, and for Qt's accessibility bridge, which connects to the session bus the first time
  // anything asks for it and waits for the bus (where none runs, for one to be launched). With
  // the database filled on a thread of its own while this one sets up the bridge, the two waits
  // fall together instead of one after the other. The thread is joined as this returns.
  const std::jthread fontDatabase([] { QFontDatabase::families(); });
  QAccessible::isActive();
  // The title is not the application's display name, which Qt would append to the window's own
  // caption. Under X it is also the class of every window, which the launcher's StartupWMClass
  // names.
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  QGuiApplication::setDesktopFileName(QStringLiteral(TW_APP_ID));
  QIcon icon;
  for (const QImage& rendition : iconRenditions) icon.addPixmap(QPixmap::fromImage(rendition));
  QApplication::setWindowIcon(icon);
  // Typing the beginning of a caption in the check list selects its item when each character
  // follows the one before within half a second.
  QApplication::setKeyboardInputInterval(500);
  // Qt splits a fill of more than about a hundred lines of pixels across the global pool's
  // threads, starting one per part: the first frame's tab frame alone started five, each costing
  // more than the one-pixel lines it drew. The program runs nothing else on the pool.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}

}  // namespace tw
