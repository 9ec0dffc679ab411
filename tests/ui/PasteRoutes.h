#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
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
      QContextMenuEvent event(QContextMenuEvent::Mouse, end, viewport->mapToGlobal(end));
      QApplication::sendEvent(viewport, &event);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr)
        qFatal("no context menu");
      QAction* paste = nullptr;
      for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste"))
          paste = action;
      }
      const bool offered = paste != nullptr && paste->isEnabled();
      if (offered)
        paste->trigger();
      menu->close();
      return offered;
    }
  }
  return false;
}

}  // namespace tw
