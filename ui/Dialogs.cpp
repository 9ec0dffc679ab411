#include "ui/Dialogs.h"

#include <QMessageBox>

namespace tw {

namespace {

BoxAnswer& boxAnswer() {
  static BoxAnswer answer;
  return answer;
}

void showBox(BoxKind kind, const QString& text) {
  if (boxAnswer()) {
    boxAnswer()(kind, text);
    return;
  }
  QMessageBox box(kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QString::fromLatin1(kApplicationTitle), text, QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace

void answerBoxesWith(BoxAnswer answer) { boxAnswer() = std::move(answer); }

void showInformation(const QString& text) { showBox(BoxKind::Information, text); }

void showFailure(const QString& message) { showBox(BoxKind::Error, failureText(message)); }

QString failureText(const QString& message) {
  if (message.isEmpty() || message.back() <= QLatin1Char('.')) return message;
  return message + QLatin1Char('.');
}

}  // namespace tw
