#pragma once

#include "emit/Lines.h"
#include "ui/CutLines.h"
#include "ui/SafePasteEdit.h"

#include <QString>
#include <QTextBlock>

class QWidget;

namespace tw {

// An output page's text area: wraps long lines, shows no scroll bars, stays editable, pastes
// plain text only, whatever the clipboard holds, and passes Tab on to the next control.
//
// A command's text can run to millions of lines, and a text document costs far more to build
// than the text itself: 1.3 to 1.7 s for a model of 32,767 fields. The area keeps the whole text
// as the command wrote it, and its document holds only the first lines of it: enough to fill the
// view twice, and as the user scrolls, moves the caret or selects, always a view's worth beyond
// what the view and the caret reach, so that the area shows, moves and selects exactly as it
// would with the whole text. Copied, a selection that runs to the end of the document takes the
// rest of the text along as written. Whatever needs the whole text puts the rest in first:
//
// | Trigger                                                         | Taken in             |
// |-----------------------------------------------------------------|----------------------|
// | a key that may change the text or jumps to the end (keyReach)   | needsWholeText       |
// | a key that moves the caret on from a selection to the end,      | needsWholeText       |
// |   but for one to the start of the text                          |                      |
// | text typed or composed through an input method                  | needsWholeText       |
// | a drop, which may move text within the area                     | needsWholeText       |
// | a paste, the menu's Cut or Delete                               | aboutToEdit          |
// | a drag of a selection to the end, which may move it elsewhere   | createMimeData...    |
// | a change to the text the area did not see coming                | contentsChange       |
// | lines appended once the user has changed the text               | appendLines          |
//
// Lines too long to lay out the document holds cut, written or pasted (CutLines.h).
//
// Read from Qt 6.4.2's text edit rather than from its documented contract, and checked on a stock
// edit by QtBehaviourTest, so that a Qt release that works otherwise fails a test there:
// - a font change gives the document the font, which lays it out (changeEvent holds it back);
// - Tab and Shift+Tab without Ctrl or Alt move the focus before the edit sees them
//   (movesTheFocus);
// - what a key types: nothing with Ctrl or Ctrl+Shift, nor a control character, but a formatting
//   character always, and with Ctrl+Alt (typesItsText);
// - the four formats of a copy, and its plain text: a no-break space a blank, each line end an
//   LF (SelectionToTheEndData);
// - the object names of the standard menu's Paste, Cut and Delete (SafePasteEdit).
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
  void aboutToEdit() override;
  void insertPasted(const QString& text) override;
  QMimeData* createMimeDataFromSelection() const override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void giveDocumentTheFont();
  void showWrittenUpTo(qsizetype end);
  bool needsWholeText(const QEvent* event) const;
  bool hasRestToShow() const;
  bool selectionRunsToTheEnd() const;
  QTextBlock blockAtHeight(qreal y) const;
  void keepAheadOfTheView();
  void showMore(qsizetype lines);
  void holdWholeTextInDocument();
  void forgetWrittenText();
  void letGoOfWrittenText();

  // The text as the program wrote it, CR LF line ends and all; the document holds what of it
  // lies before `shownEnd_`, its long lines cut. While the user has not changed the text
  // (`holding_`), it is the area's text; once the user has, the area's text is the document's,
  // its unchanged cut lines whole, followed by whatever of the written text it does not hold
  // yet, which goes into it at once. It is kept for as long as the document holds lines of it
  // cut.
  bool holding_ = true;
  QString written_;
  CutLines cutLines_{written_};
  qsizetype shownEnd_ = 0;
  bool writing_ = false;
  bool documentHasFont_ = false;
};

}  // namespace tw
