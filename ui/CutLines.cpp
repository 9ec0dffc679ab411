#include "ui/CutLines.h"

#include "ui/ShownText.h"

#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tw {

namespace {

// The block format property that names the cut line a block shows, by its place in the list.
// A block format goes along with its block through the user's edits, their undo included.
constexpr int kCutLineProperty = QTextFormat::UserProperty + 1;

const QChar kEllipsis(0x2026);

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
    cuts_.push_back({start, end - start, shownLength});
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

const CutLines::Cut* CutLines::cutShownBy(const QTextBlock& block) const {
  const QVariant index = block.blockFormat().property(kCutLineProperty);
  if (!index.isValid() || index.toInt() < 0 ||
      static_cast<std::size_t>(index.toInt()) >= cuts_.size())
    return nullptr;
  const Cut& cut = cuts_[static_cast<std::size_t>(index.toInt())];
  const QString text = block.text();
  if (text.size() != cut.shownLength + 1 || text.back() != kEllipsis ||
      QStringView(text).first(cut.shownLength) !=
          QStringView(written_).mid(cut.start, cut.shownLength))
    return nullptr;
  return &cut;
}

QStringView CutLines::whole(const Cut& cut) const {
  return QStringView(written_).mid(cut.start, cut.length);
}

QString CutLines::wholeText(const QTextDocument* document) const {
  QString text = document->toRawText();
  if (cuts_.empty())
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
  if (cuts_.empty())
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
