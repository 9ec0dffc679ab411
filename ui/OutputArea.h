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
// than the text itself. The area keeps the whole text as the command wrote it, and its document
// holds only the first lines of it: enough to fill the view twice, and as the user scrolls,
// moves the caret or selects, always a view's worth beyond what the view and the caret reach, so
// that the area shows, moves and selects exactly as it would with the whole text. Whatever needs
// the whole text puts the rest into the document first: a change to the text, a jump to its end,
// a key that moves the caret on from the end of a selection that runs to the end (as after
// Select All) but for one to the start of the text, and dragging such a selection. Copied, such
// a selection takes the rest of the text along as written.
//
// The area paints a selection as the text edit does, the lines it holds whole at a lower cost
// (WhollySelectedLine.h). Once it has painted, as the window's event loop goes to wait for
// the user, it lays out the lines that Qt reads when the caret moves, so that the first click or
// key into a page does not wait for them.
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
  QMimeData* createMimeDataFromSelection() const override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void giveDocumentTheFont();
  void showWrittenUpTo(qsizetype end);
  bool hasRestToShow() const;
  bool selectionRunsToTheEnd() const;
  QTextBlock blockAtHeight(qreal y) const;
  void keepAheadOfTheView();
  void showMore(qsizetype lines);
  void holdWholeTextInDocument();
  void layOutDownToTheCaret();
  void forgetWrittenText();
  void letGoOfWrittenText();

  // The text as the program wrote it, CR LF line ends and all; the document holds its first
  // `shownEnd_` characters. While the user has not changed the text (`holding_`), it is the
  // area's text; once the user has, the area's text is the document's, followed by whatever
  // of the written text it does not hold yet, which goes into it at once.
  bool holding_ = true;
  QString written_;
  CutLines cutLines_{written_};
  qsizetype shownEnd_ = 0;
  bool writing_ = false;
  bool documentHasFont_ = false;
  qreal inkOverhang_ = -1;  // of the area's font, once measured
  bool layoutDueAfterPaint_ = false;
};

}  // namespace tw
