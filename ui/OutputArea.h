#pragma once

#include "emit/Lines.h"

class QPlainTextEdit;
class QString;
class QWidget;

namespace tw {

// An output page's text area: wraps long lines, shows no scroll bars, stays editable, pastes
// plain text only, whatever the clipboard holds, and passes Tab on to the next control.
QPlainTextEdit* makeOutputArea(const char* name, QWidget* page);

// Adds the lines, each followed by its line end, at the end of the area's text in one step.
void appendLines(QPlainTextEdit* area, const Lines& lines);

// The area's whole text with every line end written as CR LF, as the clipboard receives it.
QString textWithCrLf(const QPlainTextEdit* area);

}  // namespace tw
