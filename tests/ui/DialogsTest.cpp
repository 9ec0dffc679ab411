// The message boxes as the user sees them: caption, icon, text and the one "OK" that Enter and
// Esc press.
#include "ui/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace tw {

namespace {

// Runs `look` on the box once it is open, then presses `key` in it.
void whenTheBoxOpens(std::function<void(QDialog*)> look, Qt::Key key) {
  // Call this before the function that opens the box: that call blocks in the box's own event
  // loop, and the zero timer fires inside it. The lambda copies `look` and `key` because this
  // function has returned by then. What `look` captures by reference stays alive, as the test is
  // still waiting in the blocked call.
  QTimer::singleShot(0, [look, key] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    // A failed check inside `look` returns from `look` alone, so the key below is still pressed
    // and can close the box instead of leaving the test hanging.
    look(box);
    // Looked up after `look` has run, since its mouse events may have moved the focus. Without a
    // focused child the box itself gets the key.
    QWidget* focus = box->focusWidget() != nullptr ? box->focusWidget() : box;
    QTest::keyClick(focus, key);
  });
}

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void informationBoxClosesWithEnterOrEsc_data();
  void informationBoxClosesWithEnterOrEsc();
  void informationBoxWrapsAtHalfTheScreen();
  void errorBoxShowsTheFailureWithItsPeriod();
  void failureTextAppendsAPeriodAfterLettersOnly();
  void ctrlCCopiesTheBoxAsWindowsDoes_data();
  void ctrlCCopiesTheBoxAsWindowsDoes();
};

void DialogsTest::informationBoxClosesWithEnterOrEsc_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Enter") << int(Qt::Key_Return);
  QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void DialogsTest::informationBoxClosesWithEnterOrEsc() {
  QFETCH(int, key);
  // Shows that the checks in the lambda really ran; without it, a box that was never inspected
  // would pass.
  bool looked = false;
  whenTheBoxOpens(
      [&looked](QDialog* box) {
        looked = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Android Tablewright"));
        const QList<QAbstractButton*> buttons = box->findChildren<QAbstractButton*>();
        QCOMPARE(buttons.size(), 1);
        // The ampersand marks the keyboard mnemonic and is not part of the visible caption.
        QCOMPARE(buttons[0]->text().remove('&'), QStringLiteral("OK"));
        // No label carries a pixmap: the information box has no icon, unlike the error box.
        for (const QLabel* label : box->findChildren<QLabel*>()) QVERIFY(label->pixmap().isNull());
        QCOMPARE(box->findChild<QLabel*>("text")->text(), QStringLiteral("Table save as x"));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // One pixel of slack covers the rounding of the centre when a width or height is even.
        QVERIFY(qAbs(box->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(box->geometry().center().y() - screen.center().y()) <= 1);
      },
      Qt::Key(key));
  showInformation(QStringLiteral("Table save as x"));
  QVERIFY(looked);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void DialogsTest::informationBoxWrapsAtHalfTheScreen() {
  // 20 times 23 characters make 460, meant to be far too long for one line of half the screen's
  // width.
  const QString words = QString("Directory Created at : ").repeated(20);
  // The sizes are copied out while the box is open and compared after it has closed. If the lambda
  // never ran they stay 0 and the width comparison fails.
  int width = 0;
  int lineHeight = 0;
  int height = 0;
  whenTheBoxOpens(
      [&](QDialog* box) {
        const QLabel* text = box->findChild<QLabel*>("text");
        width = text->width();
        height = text->height();
        lineHeight = text->fontMetrics().lineSpacing();
      },
      Qt::Key_Return);
  showInformation(words);
  QCOMPARE(width, QGuiApplication::primaryScreen()->geometry().width() / 2);
  QVERIFY(height >= 2 * lineHeight);
}

void DialogsTest::errorBoxShowsTheFailureWithItsPeriod() {
  bool looked = false;
  whenTheBoxOpens(
      [&looked](QDialog* dialog) {
        looked = true;
        // The error box must be a QMessageBox, as the icon and the button list are read through
        // that class.
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box != nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("Android Tablewright"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->text(), QStringLiteral("I/O error 17."));
        QCOMPARE(box->buttons().size(), 1);
      },
      Qt::Key_Escape);
  // guarded turns the exception into the box. The message ends in a digit, so it is shown with a
  // period added.
  guarded([] { throw std::runtime_error("I/O error 17"); });
  QVERIFY(looked);
}

// By these cases a final letter or digit gets a period, while a closing bracket, a period, an
// exclamation mark or a blank leaves the message as it is. An empty message stays empty.
void DialogsTest::failureTextAppendsAPeriodAfterLettersOnly() {
  const std::pair<const char*, const char*> cases[] = {
      {"Stream write error", "Stream write error."},
      {"List index out of bounds (2)", "List index out of bounds (2)"},
      {"Done.", "Done."},
      {"Stop!", "Stop!"},
      {"Trailing blank ", "Trailing blank "},
      {"ends in a digit 7", "ends in a digit 7."},
      {"", ""}};
  for (const auto& [message, shown] : cases)
    QCOMPARE(failureText(QString::fromLatin1(message)), QString::fromLatin1(shown));
}

void DialogsTest::ctrlCCopiesTheBoxAsWindowsDoes_data() {
  QTest::addColumn<bool>("error");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("dragTo");  // where a drag from the text's left end stops; 0: no press
  const QString failure = QStringLiteral("Stream write error.");
  const QString message = QStringLiteral("Table save as /opt/Data/X.txt");
  QTest::newRow("error box") << true << failure << 0;
  // A drag to 1 presses and releases on the same pixel: a plain click, which can move the focus
  // but selects nothing. A drag to 40 selects the beginning of the text.
  QTest::newRow("error box, text clicked") << true << failure << 1;
  QTest::newRow("error box, part selected") << true << failure << 40;
  QTest::newRow("information box") << false << message << 0;
  QTest::newRow("information box, part selected") << false << message << 40;
}

// The text is selectable by mouse (for the context menu's Copy and the X11 selection), and Ctrl+C
// copies the whole box, whatever the mouse did; the box stays open until Enter or Esc closes it,
// as it did before the mouse moved the focus to the text.
void DialogsTest::ctrlCCopiesTheBoxAsWindowsDoes() {
  QFETCH(bool, error);
  QFETCH(QString, text);
  QFETCH(int, dragTo);
  // A known content makes a copy that did nothing visible: the clipboard would still read
  // "before".
  QApplication::clipboard()->setText(QStringLiteral("before"));
  QString selected;
  bool openAfterCopy = false;
  whenTheBoxOpens(
      [&](QDialog* box) {
        // Keys reach a box on the desktop only once it is the active window.
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box));
        QLabel* label = nullptr;
        // The label is found by its text because the two kinds of box are built differently and
        // may hold other labels too.
        for (QLabel* candidate : box->findChildren<QLabel*>())
          if (candidate->text() == text)
            label = candidate;
        QVERIFY(label != nullptr);
        if (dragTo > 0) {
          const int middle = label->height() / 2;
          QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, middle));
          QTest::mouseMove(label, QPoint(dragTo, middle));
          QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(dragTo, middle));
        }
        // Read now, because the label is no longer available once the box has closed.
        selected = label->selectedText();
        QWidget* focus = box->focusWidget() != nullptr ? box->focusWidget() : box;
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        // Ctrl+C must not close the box, so it still has to be the active modal widget after the
        // key.
        openAfterCopy = QApplication::activeModalWidget() == box;
      },
      dragTo > 0 ? Qt::Key_Return : Qt::Key_Escape);
  if (error)
    guarded([] { throw std::runtime_error("Stream write error"); });
  else
    showInformation(text);
  QVERIFY(openAfterCopy);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  // The selection must be a real part of the text, starting at its first character. Only then does
  // the clipboard check below prove that the whole box was copied and not the selection.
  if (dragTo > 1)
    QVERIFY(!selected.isEmpty() && text.startsWith(selected) && selected != text);
  // The expected copy is caption, text and button between dashed rules, with CR LF line ends and
  // three blanks after "OK".
  QCOMPARE(QApplication::clipboard()->text(),
           QStringLiteral("---------------------------\r\n"
                          "Android Tablewright\r\n"
                          "---------------------------\r\n") +
               text +
               QStringLiteral("\r\n"
                              "---------------------------\r\n"
                              "OK   \r\n"
                              "---------------------------\r\n"));
}

}  // namespace tw

QTEST_MAIN(tw::DialogsTest)
#include "DialogsTest.moc"
