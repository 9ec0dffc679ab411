#pragma once

#include "emit/Lines.h"
#include "ui/SafePasteEdit.h"

#include <QString>

#include <string_view>

class QWidget;

namespace tw {

// An output page's text area: wraps long lines, shows no scroll bars, stays editable, pastes
// plain text only, whatever the clipboard holds, and passes Tab on to the next control.
//
// A command's text can run to millions of lines, and a text document costs far more to build
// than the text itself. Until the user first works in the area, its document holds only the
// first lines of the text, enough to fill the screen; the area shows them at the top exactly as
// it would show the whole text, and keeps the whole text as the command wrote it. The first key,
// click, wheel turn, menu, drag or input method event puts the rest into the document before the
// area handles it, so everything the user does works on the whole text.
class OutputArea : public SafePasteEdit {
  Q_OBJECT

 public:
  // Fills `page`, which must have no layout yet.
  OutputArea(const char* name, QWidget* page);

  // Adds the lines, each followed by its line end, at the end of the area's text. What the
  // program writes cannot be undone; only the user's own edits can.
  void appendLines(const Lines& lines);

  // The area's whole text with every line end written as CR LF, as the clipboard receives it.
  QString textWithCrLf() const;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void giveDocumentTheFont();
  void writeToDocument(const QString& text);
  void appendToWritten(std::string_view utf8);
  void showEnoughLines();
  void holdWholeTextInDocument();
  void letGoOfWrittenText();

  // The text as the program wrote it, CR LF line ends and all, while the user has not changed
  // it; the document then holds its first `shownEnd_` characters. Anyone else's change to the
  // document makes the document the whole text again.
  bool holding_ = true;
  QString written_;
  qsizetype shownEnd_ = 0;
  qsizetype shownLines_ = 0;
  bool writing_ = false;
  bool documentHasFont_ = false;
};

}  // namespace tw
