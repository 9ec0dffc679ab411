// The window's two groups are drawn by a style of their own. They look, measure and leave room
// to their controls exactly as a group under the style sheet below does, which is how the
// window drew them before, at the price of a style sheet engine for every control in them.
#include "ui/GroupFrameStyle.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace tw {

namespace {

const QString kStyleSheet = QStringLiteral(
    "QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 1px; }"
    "* { font: 11px \"Sans Serif\"; }");

// A page in the window's font holding one group, styled as it is made, with a button and a line
// edit in it.
struct Page {
  Page(const QString& caption, QSize size, bool enabled,
       const std::function<void(QGroupBox*)>& styleGroup) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    page.setFont(font);
    page.resize(size);
    group = new QGroupBox(caption, &page);
    styleGroup(group);
    group->setGeometry(QRect(QPoint(), size));
    (new QPushButton(QStringLiteral("Define"), group))->setGeometry(8, 30, 100, 25);
    (new QLineEdit(QStringLiteral("PERSON"), group))->setGeometry(8, 60, 120, 21);
    group->setEnabled(enabled);
  }
  QWidget page;
  QGroupBox* group;
};

}  // namespace

class GroupFrameStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsAsTheStyleSheetDid_data();
  void drawsAsTheStyleSheetDid();
};

void GroupFrameStyleTest::drawsAsTheStyleSheetDid_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("enabled");
  QTest::newRow("the tools") << QStringLiteral("Tools") << QSize(185, 400) << true;
  QTest::newRow("the field's boxes") << QStringLiteral("Define field") << QSize(519, 95) << true;
  QTest::newRow("disabled") << QStringLiteral("Define field") << QSize(300, 95) << false;
  QTest::newRow("caption wider than the group")
      << QStringLiteral("A caption far wider than its group") << QSize(90, 95) << true;
}

void GroupFrameStyleTest::drawsAsTheStyleSheetDid() {
  QFETCH(QString, caption);
  QFETCH(QSize, size);
  QFETCH(bool, enabled);
  GroupFrameStyle style;
  Page styled(caption, size, enabled, [&style](QGroupBox* group) { group->setStyle(&style); });
  Page sheeted(caption, size, enabled, [](QGroupBox* group) { group->setStyleSheet(kStyleSheet); });
  styled.page.show();
  sheeted.page.show();
  QVERIFY(QTest::qWaitForWindowExposed(&styled.page) &&
          QTest::qWaitForWindowExposed(&sheeted.page));
  QCOMPARE(styled.group->contentsRect(), sheeted.group->contentsRect());
  QCOMPARE(styled.group->minimumSizeHint(), sheeted.group->minimumSizeHint());
  QVERIFY(styled.page.grab().toImage() == sheeted.page.grab().toImage());
}

}  // namespace tw

QTEST_MAIN(tw::GroupFrameStyleTest)
#include "GroupFrameStyleTest.moc"
