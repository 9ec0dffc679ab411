// Pastes into the output pages: every route takes plain text only, and a clipboard without an
// owner, without any format or with no text leaves the page as it was.
#include "PasteRoutes.h"
#include "WindowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QtTest>

namespace tw {

namespace {

// Each test builds a fresh window, reads the output area's text, makes one paste or drop, and
// compares the text after it with the text before. A data table crosses four routes with four
// clipboard states, set up by holdOnClipboard and carried out by pasteBy. Two further tests paste
// over a selection and undo it, and send drag events straight to the viewport. The window has to
// report ready before its area is used, and the earlier text has to be read before the paste.
enum class Held { Nothing, NoFormat, OnlyImage, Text };

// What the X clipboard hands out once its owner has closed is data without a single format.
void holdOnClipboard(Held held) {
  QClipboard* clipboard = QApplication::clipboard();
  auto* data = new QMimeData;
  switch (held) {
    case Held::Nothing:
      clipboard->clear();
      // clear() takes no data, so on this path the object made above still belongs to this
      // function.
      delete data;
      return;
    case Held::NoFormat:
      break;
    case Held::OnlyImage:
      data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
      break;
    case Held::Text:
      // The HTML says something else than the text, so a rich paste would show up as "rich". The
      // CRLF has to arrive as a single line break.
      data->setText(QStringLiteral("// pasted\r\nline"));
      data->setHtml(QStringLiteral("<b>rich</b>"));
      break;
  }
  // The clipboard takes ownership, so data must come from the heap and must not be deleted after
  // this call.
  clipboard->setMimeData(data);
}

// A window whose Define page holds the helper constants of person.
struct DefinedWindow : WindowUnderTest {
  DefinedWindow() {
    find<QLineEdit>("txtTableName")->setText(QStringLiteral("person"));
    QTest::mouseClick(find<QWidget>("btnDefineHelper"), Qt::LeftButton);
    area = find<QPlainTextEdit>("mmoDefine");
  }
  QPlainTextEdit* area = nullptr;
};

}  // namespace

class PasteTest : public QObject {
  Q_OBJECT

 private slots:
  void everyRouteSurvivesWhatTheClipboardHolds_data();
  void everyRouteSurvivesWhatTheClipboardHolds();
  void pastedTextReplacesTheSelectionAndCanBeUndone();
  void dropsInsertOnlyPlainText();
};

void PasteTest::everyRouteSurvivesWhatTheClipboardHolds_data() {
  QTest::addColumn<PasteRoute>("route");
  QTest::addColumn<Held>("held");
  QTest::addColumn<bool>("pastes");
  const std::pair<const char*, PasteRoute> routes[] = {{"Ctrl+V", PasteRoute::CtrlV},
                                                       {"Shift+Insert", PasteRoute::ShiftInsert},
                                                       {"middle button", PasteRoute::MiddleButton},
                                                       {"menu's Paste", PasteRoute::MenuPaste}};
  const std::pair<const char*, Held> helds[] = {{"no owner", Held::Nothing},
                                                {"no format", Held::NoFormat},
                                                {"only an image", Held::OnlyImage},
                                                {"text", Held::Text}};
  for (const auto& [routeName, route] : routes) {
    for (const auto& [heldName, held] : helds) {
      // This platform has no selection, which is all that the middle button pastes.
      const bool pastes = held == Held::Text && route != PasteRoute::MiddleButton;
      // Sixteen rows, named like "Ctrl+V, no owner"; the values must follow the order of the
      // columns above. Three of them expect a paste: text by Ctrl+V, by Shift+Insert and by the
      // menu.
      QTest::addRow("%s, %s", routeName, heldName) << route << held << pastes;
    }
  }
}

void PasteTest::everyRouteSurvivesWhatTheClipboardHolds() {
  QFETCH(PasteRoute, route);
  QFETCH(Held, held);
  QFETCH(bool, pastes);
  DefinedWindow window;
  QVERIFY(window.ready);
  const QString before = window.area->toPlainText();
  holdOnClipboard(held);

  const bool offered = pasteBy(route, window.area);
  // For the other routes in the table pasteBy returns true whatever happened, so there the text
  // alone tells whether something was pasted.
  if (route == PasteRoute::MenuPaste)
    QCOMPARE(offered, pastes);
  QCOMPARE(window.area->toPlainText(), pastes ? before + "// pasted\nline" : before);
  QVERIFY(window.form->isVisible());
}

void PasteTest::pastedTextReplacesTheSelectionAndCanBeUndone() {
  DefinedWindow window;
  QVERIFY(window.ready);
  const QString before = window.area->toPlainText();
  holdOnClipboard(Held::Text);
  window.area->setFocus();
  window.area->selectAll();
  QTest::keyClick(window.area, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(window.area->toPlainText(), QStringLiteral("// pasted\nline"));
  QCOMPARE(window.area->blockCount(), 2);
  // A single undo has to take out the pasted text and bring back the replaced one, so both must
  // form one undo step.
  QTest::keyClick(window.area, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window.area->toPlainText(), before);
}

void PasteTest::dropsInsertOnlyPlainText() {
  DefinedWindow window;
  QVERIFY(window.ready);
  const QString before = window.area->toPlainText();
  QWidget* viewport = window.area->viewport();
  // Close to the bottom right corner, so that the drop lands at the end of the text, where the
  // last comparison expects it.
  const QPointF at = viewport->rect().bottomRight() - QPointF(2, 2);
  const auto drop = [&](const QMimeData& data) {
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &dropped);
  };

  // The temporary lives until drop returns, which is long enough because sendEvent delivers both
  // events before it returns.
  drop(QMimeData());
  QCOMPARE(window.area->toPlainText(), before);
  QMimeData text;
  text.setText(QStringLiteral("dropped"));
  text.setHtml(QStringLiteral("<i>rich</i>"));
  drop(text);
  QCOMPARE(window.area->toPlainText(), before + "dropped");
}

}  // namespace tw

QTEST_MAIN(tw::PasteTest)
#include "PasteTest.moc"
