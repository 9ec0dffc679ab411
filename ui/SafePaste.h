#pragma once

#include <QClipboard>
#include <QString>

namespace tw {

// The text that a paste into an output page may insert from this clipboard: empty when the
// clipboard has no owner, no text, or only formats a page cannot take. Every paste route into
// the pages takes its text from here and never hands the clipboard's data to the toolkit.
QString pastableText(QClipboard::Mode mode);

}  // namespace tw
