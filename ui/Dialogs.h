#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace tw {

// The caption of every message box; the window's own caption is "Tablewright".
inline constexpr char kApplicationTitle[] = "Android Tablewright";

enum class BoxKind { Information, Error };

// Every modal box of the program goes through here. With an answer set, a box is handed to it
// and counts as closed with "OK" instead of being shown, so tests never block on a box.
using BoxAnswer = std::function<void(BoxKind kind, const QString& text)>;
void answerBoxesWith(BoxAnswer answer);

// The information box of Save: no icon, one "OK"; returns when it has been closed.
void showInformation(const QString& text);

// The error box that shows a failure of any handler.
void showFailure(const QString& message);

// The failure's message as the error box shows it: "." appended unless the message is empty or
// its last character sorts at or before ".".
QString failureText(const QString& message);

// Runs one event handler to its end; a failure it raises is shown in the error box and goes no
// further, so that no exception crosses the event loop.
template <class Handler>
void guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    showFailure(QString::fromUtf8(failure.what()));
  }
}

}  // namespace tw
