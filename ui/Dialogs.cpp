#include "ui/Dialogs.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace tw {

namespace {

BoxAnswer& boxAnswer() {
  static BoxAnswer answer;
  return answer;
}

QString applicationTitle() {
  return QString::fromLatin1(kApplicationTitle);
}

// Ctrl+C copies the whole box, whatever holds the focus in it, as a Windows message box does:
// the caption, the text and the buttons' captions between lines of dashes, with CR LF line ends,
// so that a failure can be pasted whole into a bug report.
void copyOnCtrlC(QDialog& box, const QString& text) {
  auto* copy = new QShortcut(QKeySequence::Copy, &box);
  QObject::connect(copy, &QShortcut::activated, &box, [&box, text] {
    const QString rule = QStringLiteral("---------------------------\r\n");
    QString copied = rule + box.windowTitle() + "\r\n" + rule + text + "\r\n" + rule;
    for (const QAbstractButton* button : box.findChild<QDialogButtonBox*>()->buttons())
      copied += button->text().remove(QLatin1Char('&')) + "   ";
    QGuiApplication::clipboard()->setText(copied + "\r\n" + rule);
  });
}

// No icon, the text wrapped to at most half the screen's width, one "OK" that Enter and Esc
// both press, centred on the screen.
void execInformationBox(const QString& text) {
  QDialog box;
  box.setWindowTitle(applicationTitle());
  auto* label = new QLabel(text);
  label->setObjectName(QStringLiteral("text"));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  label->setFixedWidth(
      std::min(label->fontMetrics().horizontalAdvance(text) + 1, screen.width() / 2));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  auto* layout = new QVBoxLayout(&box);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(label);
  layout->addWidget(buttons, 0, Qt::AlignHCenter);
  box.adjustSize();
  box.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, box.size(), screen));
  copyOnCtrlC(box, text);
  box.exec();
}

void execErrorBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  copyOnCtrlC(box, text);
  box.exec();
}

void showBox(BoxKind kind, const QString& text) {
  if (boxAnswer()) {
    boxAnswer()(kind, text);
    return;
  }
  if (kind == BoxKind::Information)
    execInformationBox(text);
  else
    execErrorBox(text);
}

}  // namespace

void answerBoxesWith(BoxAnswer answer) {
  boxAnswer() = std::move(answer);
}

void showInformation(const QString& text) {
  showBox(BoxKind::Information, text);
}

void showFailure(const QString& message) {
  showBox(BoxKind::Error, failureText(message));
}

QString failureText(const QString& message) {
  if (message.isEmpty() || message.back() <= QLatin1Char('.'))
    return message;
  return message + QLatin1Char('.');
}

}  // namespace tw
