// An output area holding a long text shows, copies and edits it as an area whose document holds
// all of it: the area keeps the written text and puts the rest of it into its document only
// when the user first works in it.
#include "ui/OutputArea.h"
#include "ui/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include <functional>
#include <memory>

namespace tw {

namespace {

// Far more lines than any screen shows, long enough to wrap, one with a no-break space and one
// with a tab.
Lines longText() {
  Lines lines;
  for (int i = 0; i < 3000; ++i) {
    lines.add("public static final String PERSON_FIELD", std::to_string(i),
              " = \"field\"; // and enough words to wrap at the width of the page");
  }
  lines.add("private\u00A0static\tfinal");
  return lines;
}

const QString kLongText = QString::fromStdString(longText().text());

// An area alone on a page of the given size, shown.
struct ShownArea {
  explicit ShownArea(QSize size) {
    page.resize(size);
    area = new OutputArea("area", &page);
    page.show();
    ready = QTest::qWaitForWindowExposed(&page);
  }
  QWidget page;
  OutputArea* area;
  bool ready = false;
};

// The same area, written by the program, and beside it one whose document was given the whole
// text at once, at its end, as the program writes.
struct WrittenAndWhole {
  explicit WrittenAndWhole(QSize size) : written(size), whole(size) {
    written.area->appendLines(longText());
    QTextCursor(whole.area->document()).insertText(kLongText);
  }
  ShownArea written;
  ShownArea whole;
};

void typeAtTheEnd(OutputArea* area) {
  QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(area, "x");
}

}  // namespace

class OutputAreaTest : public QObject {
  Q_OBJECT

 private slots:
  void showsWhatTheWholeTextShows_data();
  void showsWhatTheWholeTextShows();
  void copiesTheWrittenTextAsWritten();
  void workInTheAreaActsOnTheWholeText_data();
  void workInTheAreaActsOnTheWholeText();
  void pastesInsertTheClipboardsTextOnly_data();
  void pastesInsertTheClipboardsTextOnly();
  void aClearedAreaHoldsWhatIsWrittenNext();
  void modifiersAndPageSwitchesLeaveTheFirstLines();
  void theTextIsLaidOutInTheAreasFont_data();
  void theTextIsLaidOutInTheAreasFont();
};

void OutputAreaTest::showsWhatTheWholeTextShows_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QSize>("resizedTo");
  QTest::addColumn<bool>("selectedAll");
  QTest::newRow("page size") << QSize(511, 372) << QSize() << false;
  QTest::newRow("page size, focused and all selected") << QSize(511, 372) << QSize() << true;
  QTest::newRow("narrow and tall") << QSize(150, 700) << QSize() << true;
  QTest::newRow("grown after writing") << QSize(300, 100) << QSize(900, 1400) << true;
}

// Pixel for pixel, focus and selection included.
void OutputAreaTest::showsWhatTheWholeTextShows() {
  QFETCH(QSize, size);
  QFETCH(QSize, resizedTo);
  QFETCH(bool, selectedAll);
  WrittenAndWhole areas(size);
  QVERIFY(areas.written.ready && areas.whole.ready);
  if (resizedTo.isValid()) {
    areas.written.page.resize(resizedTo);
    areas.whole.page.resize(resizedTo);
  }
  const auto grabbed = [selectedAll](ShownArea& shown) {
    if (selectedAll) {
      shown.page.activateWindow();
      shown.area->setFocus();
      if (!QTest::qWaitFor([&shown] { return shown.area->hasFocus(); }))
        return QImage();  // the check of the focus below fails
      shown.area->selectAll();
    }
    return shown.area->grab().toImage();
  };
  const QImage written = grabbed(areas.written);
  QVERIFY(!selectedAll || areas.written.area->hasFocus());
  const QImage whole = grabbed(areas.whole);
  QVERIFY(!selectedAll || areas.whole.area->hasFocus());
  QCOMPARE(written.size(), resizedTo.isValid() ? resizedTo : size);
  QVERIFY(written == whole);
}

void OutputAreaTest::copiesTheWrittenTextAsWritten() {
  ShownArea shown(QSize(511, 372));
  QVERIFY(shown.ready);
  shown.area->appendLines(longText());
  Lines more;
  more.add("one more line");
  shown.area->appendLines(more);
  QVERIFY(shown.area->document()->characterCount() < kLongText.size() / 10);
  QCOMPARE(shown.area->textWithCrLf(), kLongText + "one more line\r\n");

  // Names from a table file may begin with a byte order mark or hold bytes that are no UTF-8:
  // the area reads each text as the rest of the window reads it.
  shown.area->clear();
  Lines odd;
  odd.add("\xEF\xBB\xBFname");
  odd.add("bad \xFF\xC3 end \xE2\x82");
  shown.area->appendLines(odd);
  shown.area->appendLines(odd);
  const QString once = toQt(odd.text());
  QVERIFY(once.contains(QChar::ReplacementCharacter));
  QCOMPARE(shown.area->textWithCrLf(), once + once);
}

void OutputAreaTest::workInTheAreaActsOnTheWholeText_data() {
  QTest::addColumn<std::function<void(OutputArea*)>>("work");
  QTest::addColumn<QString>("text");
  QTest::newRow("typed at the end") << std::function(typeAtTheEnd) << kLongText + "x";
  QTest::newRow("typed, then undone") << std::function([](OutputArea* area) {
    typeAtTheEnd(area);
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
  }) << kLongText;
  QTest::newRow("the program's text cannot be undone") << std::function([](OutputArea* area) {
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
  }) << kLongText;
  QTest::newRow("clicked at the top, then typed") << std::function([](OutputArea* area) {
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    QTest::keyClicks(area, "y");
  }) << "y" + kLongText;
  QTest::newRow("all selected by the keys, then deleted") << std::function([](OutputArea* area) {
    QTest::keyClick(area, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(area, Qt::Key_Delete);
  }) << QString();
  QTest::newRow("scrolled to the end by the wheel, then typed")
      << std::function([](OutputArea* area) {
           for (int turn = 0; turn < 2000; ++turn) {
             QWheelEvent wheel(QPointF(5, 5), area->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                               Qt::NoButton, {}, Qt::NoScrollPhase, false);
             QApplication::sendEvent(area->viewport(), &wheel);
           }
           QTest::mouseClick(area->viewport(), Qt::LeftButton, {},
                             QPoint(5, area->viewport()->height() - 5));
           QTest::keyClick(area, Qt::Key_End);
           QTest::keyClicks(area, "z");
         })
      << kLongText + "z";
}

// The copy then gives the text the area shows, CR LF after every line.
void OutputAreaTest::workInTheAreaActsOnTheWholeText() {
  QFETCH(std::function<void(OutputArea*)>, work);
  QFETCH(QString, text);
  ShownArea shown(QSize(511, 372));
  QVERIFY(shown.ready);
  shown.area->appendLines(longText());
  shown.area->setFocus();
  work(shown.area);
  QCOMPARE(shown.area->textWithCrLf(), text);
  QCOMPARE(shown.area->toPlainText(), QString(text).replace("\r\n", "\n").replace(u'\u00A0', ' '));
}

void OutputAreaTest::pastesInsertTheClipboardsTextOnly_data() {
  QTest::addColumn<std::function<void(OutputArea*)>>("paste");
  QTest::newRow("Ctrl+V") << std::function(
      [](OutputArea* area) { QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier); });
  QTest::newRow("Shift+Insert") << std::function(
      [](OutputArea* area) { QTest::keyClick(area, Qt::Key_Insert, Qt::ShiftModifier); });
  QTest::newRow("the menu's Paste") << std::function([](OutputArea* area) {
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                area->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(area->viewport(), &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->objectName() == QLatin1String("edit-paste"))
        paste = action;
    }
    QVERIFY(paste != nullptr && paste->isEnabled());
    paste->trigger();
    menu->close();
  });
  QTest::newRow("a drop") << std::function([](OutputArea* area) {
    auto data = std::make_unique<QMimeData>();
    data->setHtml(QStringLiteral("<b>bold</b>"));
    data->setText(QStringLiteral("pasted"));
    const QPoint at(5, area->viewport()->height() - 5);
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(area->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(area->viewport(), &drop);
  });
}

// At the caret, at the end of the whole text, not of the lines the area showed first.
void OutputAreaTest::pastesInsertTheClipboardsTextOnly() {
  QFETCH(std::function<void(OutputArea*)>, paste);
  ShownArea shown(QSize(511, 372));
  QVERIFY(shown.ready);
  shown.area->appendLines(longText());
  auto* data = new QMimeData;
  data->setHtml(QStringLiteral("<b>bold</b>"));
  data->setText(QStringLiteral("pasted"));
  QApplication::clipboard()->setMimeData(data);
  shown.area->setFocus();
  if (QByteArray(QTest::currentDataTag()) != "a drop")
    shown.area->moveCursor(QTextCursor::End);
  paste(shown.area);
  if (QByteArray(QTest::currentDataTag()) == "a drop")
    QVERIFY(shown.area->textWithCrLf().contains("pasted"));
  else
    QCOMPARE(shown.area->textWithCrLf(), kLongText + "pasted");
  QVERIFY(!shown.area->textWithCrLf().contains("bold"));
}

// Written in steps, cleared and written again, also after the user changed the text.
void OutputAreaTest::aClearedAreaHoldsWhatIsWrittenNext() {
  ShownArea shown(QSize(511, 372));
  QVERIFY(shown.ready);
  shown.area->setFocus();
  Lines first;
  first.add("first");
  for (bool edited : {false, true}) {
    shown.area->appendLines(longText());
    if (edited)
      typeAtTheEnd(shown.area);
    shown.area->clear();
    shown.area->appendLines(first);
    shown.area->appendLines(longText());
    QCOMPARE(shown.area->textWithCrLf(), "first\r\n" + kLongText);
    typeAtTheEnd(shown.area);
    QCOMPARE(shown.area->textWithCrLf(), "first\r\n" + kLongText + "x");
    shown.area->clear();
  }
  // A cleared area writes into the memory of the text before; a text handed out, as the page
  // switch hands it to the clipboard, stays as it was.
  shown.area->appendLines(longText());
  const QString handedOut = shown.area->textWithCrLf();
  shown.area->clear();
  shown.area->appendLines(first);
  QCOMPARE(handedOut, kLongText);
  QCOMPARE(shown.area->textWithCrLf(), QString("first\r\n"));
}

// An area on a page that is not shown takes its font into its document only when it first holds
// text, is shown or is drawn, whichever comes first.
void OutputAreaTest::theTextIsLaidOutInTheAreasFont_data() {
  QTest::addColumn<std::function<void(OutputArea*)>>("reach");
  QTest::newRow("written while hidden") << std::function<void(OutputArea*)>([](OutputArea* area) {
    Lines line;
    line.add("text");
    area->appendLines(line);
  });
  QTest::newRow("shown") << std::function<void(OutputArea*)>(
      [](OutputArea* area) { area->parentWidget()->show(); });
  QTest::newRow("drawn, never shown")
      << std::function<void(OutputArea*)>([](OutputArea* area) { area->grab(); });
}

void OutputAreaTest::theTextIsLaidOutInTheAreasFont() {
  QFETCH(std::function<void(OutputArea*)>, reach);
  QWidget page;
  page.resize(300, 200);
  auto* area = new OutputArea("area", &page);
  reach(area);
  QCOMPARE(QFontInfo(area->document()->defaultFont()).pixelSize(), 16);
  QCOMPARE(area->document()->defaultFont(), area->font());
}

// Pressing Ctrl for Ctrl+Tab, or Shift on its own, must not make each page switch by the
// keyboard build the document of a large page.
void OutputAreaTest::modifiersAndPageSwitchesLeaveTheFirstLines() {
  ShownArea shown(QSize(511, 372));
  QVERIFY(shown.ready);
  shown.area->appendLines(longText());
  shown.area->setFocus();
  for (Qt::Key key : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt})
    QTest::keyPress(shown.area, key);
  QTest::keyClick(shown.area, Qt::Key_Tab, Qt::ControlModifier);
  QTest::keyClick(shown.area, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(shown.area->document()->characterCount() < kLongText.size() / 10);
  QCOMPARE(shown.area->textWithCrLf(), kLongText);
}

}  // namespace tw

QTEST_MAIN(tw::OutputAreaTest)
#include "OutputAreaTest.moc"
