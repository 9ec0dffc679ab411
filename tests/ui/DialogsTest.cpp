// The message boxes as the user sees them: caption, icon, text and the one "OK" that Enter and
// Esc press.
#include "ui/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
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
  QTimer::singleShot(0, [look, key] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    look(box);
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
};

void DialogsTest::informationBoxClosesWithEnterOrEsc_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Enter") << int(Qt::Key_Return);
  QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void DialogsTest::informationBoxClosesWithEnterOrEsc() {
  QFETCH(int, key);
  bool looked = false;
  whenTheBoxOpens(
      [&looked](QDialog* box) {
        looked = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Android Tablewright"));
        const QList<QAbstractButton*> buttons = box->findChildren<QAbstractButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons[0]->text().remove('&'), QStringLiteral("OK"));
        for (const QLabel* label : box->findChildren<QLabel*>()) QVERIFY(label->pixmap().isNull());
        QCOMPARE(box->findChild<QLabel*>("text")->text(), QStringLiteral("Table save as x"));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(qAbs(box->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(box->geometry().center().y() - screen.center().y()) <= 1);
      },
      Qt::Key(key));
  showInformation(QStringLiteral("Table save as x"));
  QVERIFY(looked);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void DialogsTest::informationBoxWrapsAtHalfTheScreen() {
  const QString words = QString("Directory Created at : ").repeated(20);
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
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box != nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("Android Tablewright"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->text(), QStringLiteral("I/O error 17."));
        QCOMPARE(box->buttons().size(), 1);
      },
      Qt::Key_Escape);
  guarded([] { throw std::runtime_error("I/O error 17"); });
  QVERIFY(looked);
}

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

}  // namespace tw

QTEST_MAIN(tw::DialogsTest)
#include "DialogsTest.moc"
