#include "ui/CutLines.h"

#include "ui/ShownText.h"

#include <QStringDecoder>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tw {

namespace {

// The block format property that names the cut line a block shows, by its place in the list.
// A block format goes along with its block through the user's edits, their undo included.
constexpr int kCutLineProperty = QTextFormat::UserProperty + 1;
constexpr int kPastedLineProperty = QTextFormat::UserProperty + 2;

const QChar kEllipsis(0x2026);

// The lines of a text as the document takes them in: CR LF, a CR alone, an LF and a paragraph
// separator each end one.
QStringList linesOf(const QString& text) {
  QStringList lines(1);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
      continue;
    if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator)
      lines.append(QString());
    else
      lines.back().append(c);
  }
  return lines;
}

}  // namespace

// Decoded in pieces that end where a cut line and its shown start end, so that the line's place
// in the written text is known; each piece ends at a line end or where a character starts, so
// this decodes as one piece would.
void CutLines::appendDecoded(const Lines& lines, QString& written) {
  const std::string& utf8 = lines.text();
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  qsizetype end = written.size();
  written.resize(end + decoder.requiredSpace(static_cast<qsizetype>(utf8.size())));
  std::size_t decoded = 0;
  const auto decodeUpTo = [&](std::size_t byte) {
    const QChar* out = decoder.appendToBuffer(
        written.data() + end,
        QByteArrayView(utf8.data() + decoded, static_cast<qsizetype>(byte - decoded)));
    end = out - written.constData();
    decoded = byte;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (!showsOnlyStart(line))
      continue;
    const std::size_t lineStart = static_cast<std::size_t>(line.data() - utf8.data());
    decodeUpTo(lineStart);
    const qsizetype start = end;
    decodeUpTo(lineStart + shownStartBytes(line));
    const qsizetype shownLength = end - start;
    decodeUpTo(lineStart + line.size());
    cuts_.push_back({start, end - start, shownLength, QString()});
  }
  decodeUpTo(utf8.size());
  written.truncate(end);
}

// Qt lays a block out again at every change to it, a millisecond or more for a line of 4,096
// bytes: each cut line goes in with its line end in one change, as going in first and ended after
// took 3.6 times as long. The next line's block takes the marked format along and is given a
// plain one while still empty.
void CutLines::writeToDocument(QTextCursor& cursor, qsizetype start, qsizetype end) const {
  auto cut = std::lower_bound(cuts_.begin(), cuts_.end(), start,
                              [](const Cut& c, qsizetype position) { return c.start < position; });
  qsizetype from = start;
  for (; cut != cuts_.end() && cut->start < end; ++cut) {
    cursor.insertText(written_.mid(from, cut->start - from));
    QTextBlockFormat marked;
    marked.setProperty(kCutLineProperty, static_cast<int>(cut - cuts_.begin()));
    cursor.setBlockFormat(marked);
    QString shown = QString(written_.mid(cut->start, cut->shownLength)).append(kEllipsis);
    from = cut->start + cut->length;
    const bool lineEnds = QStringView(written_).mid(from, 2) == u"\r\n";
    if (lineEnds) {
      shown.append(u"\r\n");
      from += 2;
    }
    cursor.insertText(shown);
    if (lineEnds)
      cursor.setBlockFormat(QTextBlockFormat());
  }
  cursor.insertText(written_.mid(from, end - from));
}

bool CutLines::holdsLineToCut(const QString& text) {
  // A character takes at most three bytes of UTF-8 for each of its UTF-16 units.
  if (text.size() * 3 <= static_cast<qsizetype>(kShownBytes))
    return false;
  for (const QString& line : linesOf(text)) {
    if (showsOnlyStart(line.toUtf8().toStdString()))
      return true;
  }
  return false;
}

// The block the text goes into is written anew, one line after the other, each long one cut as
// the written lines are; the caret ends where the inserted text ends, or at the "…" when that
// lies beyond it.
void CutLines::insertCut(QTextCursor& cursor, const QString& text) {
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  const QTextBlock block = cursor.block();
  const QString blockText = block.text();
  const int at = cursor.positionInBlock();
  QStringList lines = linesOf(text);
  lines.front().prepend(QStringView(blockText).first(at));
  lines.back().append(QStringView(blockText).mid(at));
  cursor.setPosition(block.position());
  cursor.setPosition(block.position() + static_cast<int>(blockText.size()),
                     QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0)
      cursor.insertBlock(QTextBlockFormat());
    const QString& line = lines[i];
    const std::string utf8 = line.toUtf8().toStdString();
    if (!showsOnlyStart(utf8)) {
      cursor.setBlockFormat(QTextBlockFormat());
      cursor.insertText(line);
      continue;
    }
    const qsizetype shownLength = shownText(utf8).size() - 1;
    pasted_.push_back({0, line.size(), shownLength, line});
    QTextBlockFormat marked;
    marked.setProperty(kPastedLineProperty, static_cast<int>(pasted_.size() - 1));
    cursor.setBlockFormat(marked);
    cursor.insertText(QString(line.first(shownLength)).append(kEllipsis));
  }
  const QTextBlock last = cursor.block();
  const qsizetype end = lines.back().size() - (blockText.size() - at);
  cursor.setPosition(last.position() +
                     static_cast<int>(std::min<qsizetype>(end, last.length() - 1)));
  cursor.endEditBlock();
}

const CutLines::Cut* CutLines::cutShownBy(const QTextBlock& block) const {
  const QTextBlockFormat format = block.blockFormat();
  const bool pasted = format.hasProperty(kPastedLineProperty);
  const std::vector<Cut>& cuts = pasted ? pasted_ : cuts_;
  const QVariant index = format.property(pasted ? kPastedLineProperty : kCutLineProperty);
  if (!index.isValid() || index.toInt() < 0 ||
      static_cast<std::size_t>(index.toInt()) >= cuts.size())
    return nullptr;
  const Cut& cut = cuts[static_cast<std::size_t>(index.toInt())];
  const QString text = block.text();
  if (text.size() != cut.shownLength + 1 || text.back() != kEllipsis ||
      QStringView(text).first(cut.shownLength) != whole(cut).first(cut.shownLength))
    return nullptr;
  return &cut;
}

QStringView CutLines::whole(const Cut& cut) const {
  if (!cut.pasted.isNull())
    return cut.pasted;
  return QStringView(written_).mid(cut.start, cut.length);
}

QString CutLines::wholeText(const QTextDocument* document) const {
  QString text = document->toRawText();
  if (isEmpty())
    return text;
  QString whole;
  qsizetype copied = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const Cut* cut = cutShownBy(block);
    if (cut == nullptr)
      continue;
    whole.append(QStringView(text).mid(copied, block.position() - copied))
        .append(this->whole(*cut));
    copied = block.position() + cut->shownLength + 1;
  }
  if (copied == 0)
    return text;
  return whole.append(QStringView(text).mid(copied));
}

QString CutLines::wholeSelection(const QTextCursor& cursor) const {
  if (isEmpty())
    return cursor.selectedText();
  const QTextDocument* document = cursor.document();
  const int start = cursor.selectionStart();
  const int end = cursor.selectionEnd();
  QString selection;
  for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() <= end;
       block = block.next()) {
    const int from = std::max(start, block.position()) - block.position();
    const int to = std::min(end, block.position() + block.length() - 1) - block.position();
    const Cut* cut = cutShownBy(block);
    if (cut != nullptr && to > cut->shownLength)
      selection.append(whole(*cut).mid(from));
    else
      selection.append(QStringView(block.text()).mid(from, to - from));
    if (end > block.position() + block.length() - 1)
      selection.append(QChar::ParagraphSeparator);
  }
  return selection;
}

}  // namespace tw
