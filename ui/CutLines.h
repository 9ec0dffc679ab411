#pragma once

#include "emit/Lines.h"

#include <QString>
#include <QTextBlock>

#include <vector>

class QTextCursor;
class QTextDocument;

namespace tw {

// The lines of an output area's text too long to lay out at once: Qt's layout of one wrapped
// line grows with the square of its length, minutes for a megabyte. The area's document holds
// each such line as a cell of the grid shows it (shownText), whether a command wrote it or the
// user pasted or dropped it, and the area keeps the line whole: in its written text, or here. A
// line stays whole for as long as its block shows it unchanged: the copy of the page, of a
// selection that takes in the "…", and the area's text give it back byte for byte. A line the user
// has changed is what it shows.
class CutLines {
 public:
  // `written` is the area's written text, which outlives this.
  explicit CutLines(const QString& written) : written_(written) {}

  // Decodes the lines onto the end of `written`, the area's written text, and notes those of
  // them the document is to hold cut.
  void appendDecoded(const Lines& lines, QString& written);

  // Writes what lies in the written text from `start` to `end`, at whole lines, at the cursor,
  // which stands at the start of an empty block: the long lines cut and marked as such.
  void writeToDocument(QTextCursor& cursor, qsizetype start, qsizetype end) const;

  // Whether a text to be inserted holds a line longer than a cell shows.
  static bool holdsLineToCut(const QString& text);

  // Inserts the text in place of the cursor's selection, as one change that Undo takes back: every
  // line of the block it goes into that comes out longer than a cell shows goes in cut.
  void insertCut(QTextCursor& cursor, const QString& text);

  // The document's raw text (as toRawText), with each block that shows a cut line unchanged
  // given back whole.
  QString wholeText(const QTextDocument* document) const;

  // The cursor's selected text (as selectedText), with the whole rest of every cut line whose
  // "…" it takes in.
  QString wholeSelection(const QTextCursor& cursor) const;

  bool isEmpty() const { return cuts_.empty() && pasted_.empty(); }
  void clear() {
    cuts_.clear();
    pasted_.clear();
  }

 private:
  struct Cut {
    qsizetype start;        // in the written text, or 0 in `pasted`
    qsizetype length;       // without the line end
    qsizetype shownLength;  // the start shown before the "…"
    QString pasted;         // the line, when the user put it in
  };

  const Cut* cutShownBy(const QTextBlock& block) const;
  QStringView whole(const Cut& cut) const;

  const QString& written_;
  std::vector<Cut> cuts_;    // in the order of the written text
  std::vector<Cut> pasted_;  // in the order they went in
};

}  // namespace tw
