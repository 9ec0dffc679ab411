// An output area holding a long text shows, moves, selects, copies and edits it as an area whose
// document holds all of it: the area keeps the written text, its document holds the first lines
// and more as the user moves on, and the rest of the text goes in where something needs it.
#include "WheelTurns.h"

#include "ui/OutputArea.h"
#include "ui/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QLineEdit>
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
  explicit WrittenAndWhole(QSize size, const Lines& lines = longText())
      : written(size), whole(size) {
    written.area->appendLines(lines);
    QTextCursor(whole.area->document()).insertText(toQt(lines.text()));
  }
  ShownArea written;
  ShownArea whole;
};

void pressTimes(OutputArea* area, Qt::Key key, int times, Qt::KeyboardModifiers modifiers = {}) {
  for (int time = 0; time < times; ++time) {
    QTest::keyClick(area, key, modifiers);
    QApplication::processEvents();
  }
}

// Where the caret and the anchor are; -1 for the end of the text.
QPair<int, int> caretAndAnchor(const OutputArea* area) {
  const int end = area->document()->characterCount() - 1;
  const QTextCursor caret = area->textCursor();
  const auto place = [end](int position) { return position == end ? -1 : position; };
  return {place(caret.position()), place(caret.anchor())};
}

// Opens the area's context menu as the menu key does and chooses the item.
void chooseFromTheMenu(OutputArea* area, const char* item) {
  QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              area->viewport()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(area->viewport(), &menuEvent);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  QAction* chosen = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->objectName() == QLatin1String(item))
      chosen = action;
  }
  QVERIFY(chosen != nullptr && chosen->isEnabled());
  chosen->trigger();
  menu->close();
}

// An OpenDocument text is a zip file, whose every entry carries the time it was written: in its
// local header (at 10, 4 bytes) and in the central directory (at 12).
QByteArray withoutZipTimes(QByteArray zip) {
  for (const auto& [signature, at] : {std::pair("PK\x03\x04", 10), std::pair("PK\x01\x02", 12)}) {
    for (qsizetype entry = zip.indexOf(signature); entry >= 0;
         entry = zip.indexOf(signature, entry + 1))
      zip.replace(entry + at, 4, QByteArray(4, '\0'));
  }
  return zip;
}

// Every format the clipboard holds, as a paste or another program reads it.
QMap<QString, QByteArray> clipboardContents() {
  QMap<QString, QByteArray> contents;
  const QMimeData* data = QApplication::clipboard()->mimeData();
  for (const QString& format : data->formats()) contents.insert(format, data->data(format));
  const QString odf = QStringLiteral("application/vnd.oasis.opendocument.text");
  if (contents.contains(odf))
    contents[odf] = withoutZipTimes(contents[odf]);
  return contents;
}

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
  void movesAndSelectsAsInTheWholeText_data();
  void movesAndSelectsAsInTheWholeText();
  void copiesOddCharactersAsTheWholeTextDoes();
  void workInTheAreaActsOnTheWholeText_data();
  void workInTheAreaActsOnTheWholeText();
  void pastesInsertTheClipboardsTextOnly_data();
  void pastesInsertTheClipboardsTextOnly();
  void aClearedAreaHoldsWhatIsWrittenNext();
  void keysThatChangeNothingLeaveTheFirstLines();
  void everyKeyEndsAsInTheWholeText();
  void restsOnceWrittenAndPainted();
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

void OutputAreaTest::movesAndSelectsAsInTheWholeText_data() {
  QTest::addColumn<std::function<void(OutputArea*)>>("work");
  QTest::addColumn<bool>("needsTheWholeText");
  const auto copy = [](OutputArea* area) { QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier); };
  QTest::newRow("clicked, then paged down") << std::function([](OutputArea* area) {
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
    pressTimes(area, Qt::Key_PageDown, 40);
  }) << false;
  QTest::newRow("clicked, then the caret moved down line by line")
      << std::function([](OutputArea* area) {
           QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
           pressTimes(area, Qt::Key_Down, 400);
         })
      << false;
  QTest::newRow("scrolled by the wheel, then clicked") << std::function([](OutputArea* area) {
    turnTheWheel(area, 300);
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(40, 200));
  }) << false;
  QTest::newRow("clicked, scrolled a page a turn by Ctrl and the wheel")
      << std::function([](OutputArea* area) {
           QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
           turnTheWheel(area, 14, Qt::ControlModifier);
         })
      << false;
  QTest::newRow("clicked, selected pages down and back, copied")
      << std::function([copy](OutputArea* area) {
           QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(60, 300));
           pressTimes(area, Qt::Key_PageDown, 30, Qt::ShiftModifier);
           pressTimes(area, Qt::Key_Up, 5, Qt::ShiftModifier);
           copy(area);
         })
      << false;
  QTest::newRow("all selected, scrolled, copied") << std::function([copy](OutputArea* area) {
    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    turnTheWheel(area, 100);
    copy(area);
  }) << false;
  QTest::newRow("caret left at the end by the program, Shift+clicked, copied")
      << std::function([copy](OutputArea* area) {
           QTest::mouseClick(area->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(90, 120));
           copy(area);
         })
      << false;
  QTest::newRow("all selected, as the page switch leaves it, then to the start")
      << std::function([](OutputArea* area) {
           area->selectAll();
           QTest::keyClick(area, Qt::Key_Home, Qt::ControlModifier);
         })
      << false;
  QTest::newRow("caret left at the end by the program, selected to the start, copied")
      << std::function([copy](OutputArea* area) {
           QTest::keyClick(area, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
           copy(area);
         })
      << false;
  QTest::newRow("all selected, then the caret moved up") << std::function([](OutputArea* area) {
    area->selectAll();
    QTest::keyClick(area, Qt::Key_Up, Qt::ShiftModifier);
  }) << true;
  QTest::newRow("caret left at the end by the program, moved down")
      << std::function([](OutputArea* area) { QTest::keyClick(area, Qt::Key_Down); }) << true;
  QTest::newRow("to the end, then a line up") << std::function([](OutputArea* area) {
    QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_Up);
  }) << true;
}

// Pixel for pixel, caret, selection and the clipboard included, and without the whole text in
// the document where the user's steps do not need it.
void OutputAreaTest::movesAndSelectsAsInTheWholeText() {
  QFETCH(std::function<void(OutputArea*)>, work);
  QFETCH(bool, needsTheWholeText);
  WrittenAndWhole areas(QSize(511, 372));
  QVERIFY(areas.written.ready && areas.whole.ready);
  QApplication::processEvents();
  QApplication::clipboard()->setText(QStringLiteral("before"));
  work(areas.whole.area);
  const QMap<QString, QByteArray> copiedFromWhole = clipboardContents();
  QApplication::clipboard()->setText(QStringLiteral("before"));
  work(areas.written.area);
  QCOMPARE(clipboardContents(), copiedFromWhole);
  // Whether the caret is drawn depends on the focus and on its blinking, not on the text.
  areas.whole.area->setCursorWidth(0);
  areas.written.area->setCursorWidth(0);
  QCOMPARE(caretAndAnchor(areas.written.area), caretAndAnchor(areas.whole.area));
  QVERIFY(areas.written.area->grab().toImage() == areas.whole.area->grab().toImage());
  QCOMPARE(areas.written.area->document()->characterCount() ==
               areas.whole.area->document()->characterCount(),
           needsTheWholeText);
  QCOMPARE(areas.written.area->textWithCrLf(), kLongText);
}

// Line ends and blanks that the document reads in its own way, in the first lines and in the
// rest, copied as from a document of the whole text: plain text, asked for first, and the rest.
void OutputAreaTest::copiesOddCharactersAsTheWholeTextDoes() {
  const char odd[] = "a\rb\nc\u2028d\u2029e\uFDD0f\uFDD1g\u00A0h\r";
  Lines lines;
  lines.add(odd);
  lines.append(longText());
  lines.add(odd);
  WrittenAndWhole areas(QSize(511, 372), lines);
  QVERIFY(areas.written.ready && areas.whole.ready);
  QTest::keyClick(areas.whole.area, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(areas.whole.area, Qt::Key_C, Qt::ControlModifier);
  const QMap<QString, QByteArray> copiedFromWhole = clipboardContents();
  QTest::keyClick(areas.written.area, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(areas.written.area, Qt::Key_C, Qt::ControlModifier);
  QVERIFY(areas.written.area->document()->characterCount() < kLongText.size() / 10);
  QCOMPARE(clipboardContents(), copiedFromWhole);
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
    typeAtTheEnd(area);
    pressTimes(area, Qt::Key_Z, 2, Qt::ControlModifier);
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
  QTest::newRow("all selected, as the page switch leaves it, then typed")
      << std::function([](OutputArea* area) {
           area->selectAll();
           QTest::keyClicks(area, "q");
         })
      << "q";
  QTest::newRow("all selected, cut by the menu") << std::function([](OutputArea* area) {
    area->selectAll();
    chooseFromTheMenu(area, "edit-cut");
    QCOMPARE(QApplication::clipboard()->text(),
             QString(kLongText).replace("\r\n", "\n").replace(u'\u00A0', ' '));
  }) << QString();
  QTest::newRow("all selected, copied, pasted at the end") << std::function([](OutputArea* area) {
    area->selectAll();
    QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
  }) << kLongText + QString(kLongText).replace(u'\u00A0', ' ');
  QTest::newRow("the first line selected, deleted by the menu")
      << std::function([](OutputArea* area) {
           QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
           pressTimes(area, Qt::Key_Down, 2, Qt::ShiftModifier);  // the line wraps once
           chooseFromTheMenu(area, "edit-delete");
         })
      << kLongText.mid(kLongText.indexOf('\n') + 1);
  QTest::newRow("changed by a way the area does not foresee")
      << std::function([](OutputArea* area) {
           QTextCursor(area->document()).insertText(QStringLiteral("w"));
           QCOMPARE(area->textWithCrLf(), "w" + kLongText);
           QApplication::processEvents();
         })
      << "w" + kLongText;
  QTest::newRow("scrolled to the end by the wheel, then typed")
      << std::function([](OutputArea* area) {
           turnTheWheel(area, 2000);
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
  QTest::newRow("the menu's Paste")
      << std::function([](OutputArea* area) { chooseFromTheMenu(area, "edit-paste"); });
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
// keyboard build the document of a large page; nor must a key the edit does nothing with, such
// as Ctrl+Z, since the program's text cannot be undone.
void OutputAreaTest::keysThatChangeNothingLeaveTheFirstLines() {
  ShownArea shown(QSize(511, 372));
  QVERIFY(shown.ready);
  shown.area->appendLines(longText());
  shown.area->setFocus();
  for (Qt::Key key : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt})
    QTest::keyPress(shown.area, key);
  QTest::keyClick(shown.area, Qt::Key_Tab, Qt::ControlModifier);
  QTest::keyClick(shown.area, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_F5, Qt::Key_Insert, Qt::Key_Menu})
    QTest::keyClick(shown.area, key);
  for (Qt::Key key : {Qt::Key_Q, Qt::Key_Z, Qt::Key_Return})
    QTest::keyClick(shown.area, key, Qt::ControlModifier);
  QTest::keyClick(shown.area, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  // Ctrl+Q as the X server sends it, a control character
  QKeyEvent ctrlQ(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier, QStringLiteral("\x11"));
  QApplication::sendEvent(shown.area, &ctrlQ);
  QVERIFY(shown.area->document()->characterCount() < kLongText.size() / 10);
  QCOMPARE(shown.area->textWithCrLf(), kLongText);
}

// Every key, with every usual set of modifiers, ends as it ends in an area whose document holds
// the whole text: the same text, caret, anchor, and steps to undo and redo. A key taken for one
// that changes nothing, but that does, would change the first lines alone, and the rest going in
// after it would take its undo step away.
void OutputAreaTest::everyKeyEndsAsInTheWholeText() {
  Lines lines;
  for (int i = 0; i < 120; ++i)
    lines.add("int field", std::to_string(i), " = 0; // and enough words to wrap at the width");
  const QString text = toQt(lines.text());
  ShownArea written(QSize(511, 372));
  ShownArea whole(QSize(511, 372));
  QVERIFY(written.ready && whole.ready);
  // As on the window's pages, Tab has another control to move the focus on to.
  for (ShownArea* shown : {&written, &whole}) shown->page.layout()->addWidget(new QLineEdit);
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  const auto ending = [](const OutputArea* area) {
    const auto [caret, anchor] = caretAndAnchor(area);
    return QStringLiteral("caret %1, anchor %2, undo %3, redo %4")
        .arg(caret)
        .arg(anchor)
        .arg(area->document()->isUndoAvailable())
        .arg(area->document()->isRedoAvailable());
  };
  QList<int> keys = {Qt::Key_Space, Qt::Key_1, Qt::Key_A, Qt::Key_C,
                     Qt::Key_V,     Qt::Key_X, Qt::Key_Y, Qt::Key_Z};
  for (const auto& [first, last] :
       {std::pair(Qt::Key_Escape, Qt::Key_Clear), std::pair(Qt::Key_Home, Qt::Key_PageDown),
        std::pair(Qt::Key_Shift, Qt::Key_ScrollLock), std::pair(Qt::Key_F1, Qt::Key_Direction_L),
        std::pair(Qt::Key_Direction_R, Qt::Key_Direction_R)}) {
    for (int key = first; key <= last; ++key) keys.append(key);
  }
  const Qt::KeyboardModifiers modifierSets[] = {
      Qt::NoModifier,
      Qt::ShiftModifier,
      Qt::ControlModifier,
      Qt::ControlModifier | Qt::ShiftModifier,
      Qt::AltModifier,
      Qt::MetaModifier,
      Qt::ControlModifier | Qt::AltModifier,
      Qt::ControlModifier | Qt::KeypadModifier,
  };
  for (int key : keys) {
    for (Qt::KeyboardModifiers modifiers : modifierSets) {
      written.area->clear();
      written.area->appendLines(lines);
      whole.area->clear();
      QTextCursor(whole.area->document()).insertText(text);
      whole.area->document()->clearUndoRedoStacks();
      for (OutputArea* area : {written.area, whole.area}) {
        QTextCursor caret(area->document());
        caret.setPosition(10);
        area->setTextCursor(caret);
        QTest::keyClick(area, Qt::Key(key), modifiers);
      }
      QApplication::processEvents();
      const QByteArray pressed = QKeySequence(key | modifiers.toInt()).toString().toUtf8();
      QVERIFY2(written.area->textWithCrLf() == whole.area->textWithCrLf(), pressed);
      QCOMPARE(ending(written.area) + " after " + pressed,
               ending(whole.area) + " after " + pressed);
    }
  }
}

// Once written and painted, the area waits for the user: nothing it does starts another paint and
// another round, over and over.
void OutputAreaTest::restsOnceWrittenAndPainted() {
  ShownArea shown(QSize(511, 372));
  QVERIFY(shown.ready);
  shown.area->appendLines(longText());
  struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      paints += event->type() == QEvent::Paint;
      return false;
    }
  } count;
  shown.area->viewport()->installEventFilter(&count);
  QTRY_VERIFY(count.paints > 0);
  count.paints = 0;
  QEventLoop loop;  // running, as the window's does, where qWait only handles what is pending
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();
  QVERIFY2(count.paints <= 2, "only the caret's blinking may paint the area now");
}

}  // namespace tw

QTEST_MAIN(tw::OutputAreaTest)
#include "OutputAreaTest.moc"
