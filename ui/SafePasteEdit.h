#pragma once

#include <QClipboard>
#include <QPlainTextEdit>

namespace tw {

// A text edit whose every paste (Ctrl+V, Shift+Insert, Ctrl+Shift+Insert, the middle button, the
// context menu's Paste) takes plain text from pastableText and inserts it itself, and whose drops
// insert only the dropped plain text. Qt's own paste hands the clipboard's data to the text
// control, which crashes on data without a single format, as the X clipboard gives once the
// program that owned it has closed. The context menu's Cut and Delete run through the edit as
// well, so that every change the edit itself makes to the text is announced by aboutToEdit first.
class SafePasteEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit SafePasteEdit(QWidget* parent = nullptr);

  // Inserts the clipboard's text in place of the selection; nothing when there is none.
  void pasteFrom(QClipboard::Mode mode);

 protected:
  // Called before a paste, a drop, or the menu's Cut or Delete changes the text.
  virtual void aboutToEdit() {}

  // Puts a pasted or dropped text in place of the selection.
  virtual void insertPasted(const QString& text) { insertPlainText(text); }

  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace tw
