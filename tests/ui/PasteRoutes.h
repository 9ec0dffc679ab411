#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

namespace tw {

// The ways a user pastes into an output area.
enum class PasteRoute { CtrlV, ShiftInsert, CtrlShiftInsert, MiddleButton, MenuPaste };

// Pastes into the area by the route, at the end of its text. For the context menu: whether its
// Paste was offered, which it then chooses; otherwise the menu is closed.
inline bool pasteBy(PasteRoute route, QPlainTextEdit* area) {
  area->setFocus();
  area->moveCursor(QTextCursor::End);
  QWidget* viewport = area->viewport();
  const QPoint end = area->cursorRect().center();
  switch (route) {
    case PasteRoute::CtrlV:
      QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
      return true;
    case PasteRoute::ShiftInsert:
      QTest::keyClick(area, Qt::Key_Insert, Qt::ShiftModifier);
      return true;
    case PasteRoute::CtrlShiftInsert:
      QTest::keyClick(area, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
      return true;
    case PasteRoute::MiddleButton:
      QTest::mouseClick(viewport, Qt::MiddleButton, {}, end);
      return true;
    case PasteRoute::MenuPaste: {
      bool offered = false;
      QTimer::singleShot(0, area, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
          qFatal("no context menu");
        auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        offered = paste != nullptr && paste->isEnabled();
        menu->close();
        if (offered)
          paste->trigger();
      });
      QContextMenuEvent event(QContextMenuEvent::Mouse, end, viewport->mapToGlobal(end));
      QApplication::sendEvent(viewport, &event);
      return offered;
    }
  }
  return false;
}

}  // namespace tw
