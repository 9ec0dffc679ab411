#pragma once

#include <QtGlobal>

class QFont;
class QPainter;
class QPointF;
class QRect;
class QTextBlock;
class QTextCharFormat;

namespace tw {

// After Select All, every line a page shows is selected from before its start to beyond its end.
// Qt's text layout paints such a line as it paints any selection: a box around the line, the
// text drawn clipped to the box in the selection's colours and drawn again clipped to the rest,
// with path clipping for both. Where no glyph's ink reaches out of the box, one drawing of the
// text in the selection's colours shows the same pixels, at about half the cost.

// How far the ink of a printable ASCII glyph of `font` reaches past its advance at the most, in
// pixels; 0 where none does.
qreal asciiInkOverhang(const QFont& font);

// Whether the block is a single line of printable ASCII text (which the text edit lays out left
// to right), held by the selection from `start` to `end` from before its first character to beyond
// its line end, in a font whose glyphs overhang their advance by `inkOverhang` at the most: then
// Qt's box around the line holds all of its ink.
bool isWhollySelectedLine(const QTextBlock& block, int start, int end, qreal inkOverhang);

// Paints such a block as Qt's text edit paints it at `offset`, within `clip`, selected in the
// colours of `selection`.
void paintWhollySelectedLine(QPainter* painter, const QTextBlock& block, const QPointF& offset,
                             const QRect& clip, const QTextCharFormat& selection);

}  // namespace tw
