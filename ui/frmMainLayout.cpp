// The window's stored layout: every control with its place, size, text, items and bindings, at
// 96 pixels per inch.
#include "ui/frmMain.h"

#include "ui/AboutPage.h"
#include "ui/Anchoring.h"
#include "ui/AnyLength.h"
#include "ui/CompactTabStyle.h"
#include "ui/Dialogs.h"
#include "ui/DroppedInput.h"
#include "ui/FieldGrid.h"
#include "ui/GroupFrameStyle.h"
#include "ui/ImportCommands.h"
#include "ui/OutputArea.h"
#include "ui/PagerPage.h"
#include "ui/TypeCompletion.h"
#include "ui/WindowShortcuts.h"

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace tw {

namespace {

constexpr Anchors kLeftTopRight = Anchor::Left | Anchor::Top | Anchor::Right;
constexpr Anchors kLeftRightBottom = Anchor::Left | Anchor::Right | Anchor::Bottom;

constexpr int kToolsWidth = 185;
constexpr int kClientHeight = 400;

template <class Control>
Control* named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

// A label sizes itself to its caption from where it is placed, since the font that stands in
// for the designed one is a little wider.
QLabel* makeLabel(const char* name, const char* caption, QPoint place, QWidget* parent) {
  auto* label = named(new QLabel(QString::fromLatin1(caption), parent), name);
  label->move(place);
  label->adjustSize();
  return label;
}

// Enter presses a button that has the focus, as Space does.
QPushButton* makeButton(const char* name, const char* caption, QWidget* parent) {
  auto* button = named(new QPushButton(QString::fromLatin1(caption), parent), name);
  button->setAutoDefault(true);
  return button;
}

// A group's caption stands on its frame's top line, a little in from the left, and the frame
// leaves the group's client area to the controls placed in it. Each group has a style of its
// own, which its controls do not take: they stay in the application's style and the window's
// font. The group is made in its place, so that it lays out its caption in the window's font
// from the start.
QGroupBox* makeGroup(const char* name, const char* caption, QWidget* parent) {
  auto* group = named(new QGroupBox(QString::fromLatin1(caption), parent), name);
  auto* frameStyle = new GroupFrameStyle;
  frameStyle->setParent(group);
  group->setStyle(frameStyle);
  return group;
}

QWidget* makePage(QTabWidget* pager, const char* name, const char* caption) {
  auto* page = named(new PagerPage, name);
  pager->addTab(page, QString::fromLatin1(caption));
  return page;
}

}  // namespace

TForm1::TForm1(QString executablePath, QWidget* parent)
    : QWidget(parent), executablePath_(std::move(executablePath)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tablewright"));
  // What the desktop shows for the program, as its task button, is the application's title.
  setWindowIconText(QString::fromLatin1(kApplicationTitle));
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(11);
  setFont(font);
  move(201, 73);
  resize(707, kClientHeight);

  Splitter1 = named(new QSplitter(Qt::Horizontal, this), "Splitter1");
  Splitter1->setHandleWidth(3);
  Splitter1->setChildrenCollapsible(false);
  auto* client = new QHBoxLayout(this);
  client->setContentsMargins(0, 0, 0, 0);
  client->addWidget(Splitter1);

  buildToolsPanel();
  buildPages();
  buildActions();
  setTabOrder();
  new ImportCommands(this, jadval, [this](const ImportedTable& table) { importTable(table); });

  fieldBoxes_ = std::make_unique<FieldBoxes>(cboType, txtName, lblRow);
  fields_.SetOnClick([this] { jadvalClick(); });
  connect(btnDefineHelper, &QPushButton::clicked, this, &TForm1::btnDefineHelperClick);
  connect(btnCreateHelper, &QPushButton::clicked, this, &TForm1::btnCreateHelperClick);
  connect(btnCreateModel, &QPushButton::clicked, this, &TForm1::btnCreateModelClick);
  connect(btnCols, &QPushButton::clicked, this, &TForm1::btnColsClick);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  // The list's click event: the user selecting another item, by mouse, arrow keys or typing.
  connect(cbxList, &QListWidget::currentRowChanged, this, &TForm1::cbxListClick);
  connect(pager, &QTabWidget::currentChanged, this, &TForm1::pagerChange);
  txtTableName->setFocus();
}

// The grid and the boxes go before the field list they show.
TForm1::~TForm1() {
  delete Splitter1;
}

void TForm1::buildToolsPanel() {
  GroupBox1 = makeGroup("GroupBox1", "Tools", Splitter1);
  Splitter1->addWidget(GroupBox1);
  Splitter1->setStretchFactor(0, 0);
  auto* panel = new Anchoring(GroupBox1, QSize(kToolsWidth, kClientHeight));

  Label1 = makeLabel("Label1", "Table name", {10, 17}, GroupBox1);
  txtTableName = named(new QLineEdit(GroupBox1), "txtTableName");
  txtTableName->setAccessibleName(Label1->text());  // what a screen reader calls the box
  takeAnyLength(txtTableName);
  panel->anchor(txtTableName, {8, 33, 166, 21}, kLeftTopRight);

  struct CommandButton {
    QPushButton*& button;
    const char* name;
    const char* caption;
    int top;
  };
  const CommandButton commands[] = {
      {btnDefineHelper, "btnDefineHelper", "Define", 56},
      {btnCreateHelper, "btnCreateHelper", "Create", 82},
      {btnCreateModel, "btnCreateModel", "Model", 109},
      {btnCols, "btnCols", "Columns", 136},
      {Button3, "Button3", "Script", 164},
  };
  for (const CommandButton& command : commands) {
    command.button = makeButton(command.name, command.caption, GroupBox1);
    panel->anchor(command.button, {8, command.top, 169, 25}, kLeftTopRight);
  }

  cbxList = named(new QListWidget(GroupBox1), "cbxList");
  cbxList->setFrameStyle(QFrame::Box | QFrame::Plain);
  cbxList->setUniformItemSizes(true);
  for (const char* caption : {"Check All", "Delete", "Find", "Find all", "Insert", "Update"}) {
    auto* item = new QListWidgetItem(QString::fromLatin1(caption), cbxList);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setSizeHint(QSize(0, 13));
  }
  panel->anchor(cbxList, {8, 194, 169, 83}, kLeftTopRight);
  dropInput(cbxList->viewport(), isOtherThanLeftButton);

  Button1 = makeButton("Button1", "", GroupBox1);
  panel->anchor(Button1, {8, 287, 169, 49}, kLeftRightBottom);
  Button2 = makeButton("Button2", "", GroupBox1);
  panel->anchor(Button2, {8, 343, 169, 49}, kLeftRightBottom);
}

void TForm1::buildPages() {
  pager = named(new QTabWidget, "pager");
  // The arrows that scroll a row of tabs too long for the control are no tab stops.
  for (QToolButton* arrow : pager->tabBar()->findChildren<QToolButton*>())
    arrow->setFocusPolicy(Qt::NoFocus);
  dropInput(pager->tabBar(), isWheel);
  auto* tabStyle = new CompactTabStyle;
  tabStyle->setParent(pager->tabBar());
  pager->tabBar()->setStyle(tabStyle);
  Splitter1->addWidget(pager);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({kToolsWidth, 519});

  TabSheet1 = makePage(pager, "TabSheet1", "Table");
  tabDefine = makePage(pager, "tabDefine", "Define helper");
  tabCreate = makePage(pager, "tabCreate", "Create helper");
  tabModel = makePage(pager, "tabModel", "Create Model");
  tabCols = makePage(pager, "tabCols", "Columns");
  tabSql = makePage(pager, "tabSql", "Script");
  TabSheet2 = makePage(pager, "TabSheet2", "About me");

  buildTablePage();
  mmoDefine = new OutputArea("mmoDefine", tabDefine);
  mmoCreate = new OutputArea("mmoCreate", tabCreate);
  mmoModel = new OutputArea("mmoModel", tabModel);
  mmoCols = new OutputArea("mmoCols", tabCols);
  memSql = new OutputArea("memSql", tabSql);
  // The layout was stored with the last page active; showing the window selects the first.
  pager->setCurrentIndex(6);
  // The About page is filled when it is first opened: decoding its picture and laying out its
  // text would only delay the window's first frame.
  connect(pager, &QTabWidget::currentChanged, this, [this](int page) {
    if (page != 6 || TabSheet2->layout() != nullptr)
      return;
    buildAboutPage(TabSheet2);
    QWidget::setTabOrder(memSql, TabSheet2->findChild<QTextEdit*>(QStringLiteral("RichEdit1")));
  });
}

void TForm1::buildTablePage() {
  GroupBox3 = makeGroup("GroupBox3", "Define field", TabSheet1);
  GroupBox3->setFixedHeight(95);
  Label2 = makeLabel("Label2", "Field type", {10, 16}, GroupBox3);
  Label3 = makeLabel("Label3", "Field name", {161, 16}, GroupBox3);

  cboType = named(new QComboBox(GroupBox3), "cboType");
  cboType->setGeometry(8, 35, 147, 21);
  new TypeCompletion(cboType);
  takeAnyLength(cboType->lineEdit());
  cboType->setInsertPolicy(QComboBox::NoInsert);
  cboType->addItems({"INTEGER PRIMARY KEY", "INTEGER PRIMARY KEY AUTOINCREMENT", "INTEGER", "REAL",
                     "BLOB", "TEXT", "NULL"});
  cboType->setMaxVisibleItems(cboType->count());
  cboType->setCurrentIndex(-1);
  cboType->setEditText(QString::fromLatin1(kStartingType));

  txtName = named(new QLineEdit(GroupBox3), "txtName");
  takeAnyLength(txtName);
  txtName->setGeometry(159, 35, 120, 21);
  // A screen reader says what each box is by the caption beside it.
  cboType->setAccessibleName(Label2->text());
  txtName->setAccessibleName(Label3->text());
  btnSave = makeButton("btnSave", "", GroupBox3);
  btnSave->setGeometry(8, 64, 109, 25);
  btnEsit = makeButton("btnEsit", "", GroupBox3);
  btnEsit->setGeometry(120, 64, 109, 25);
  btnDelete = makeButton("btnDelete", "", GroupBox3);
  btnDelete->setGeometry(232, 64, 109, 25);
  lblRow = named(new QLabel(QStringLiteral("0"), GroupBox3), "lblRow");
  lblRow->setGeometry(64, 0, 6, 13);
  lblRow->hide();

  jadval = new FieldGrid(fields_, TabSheet1);
  auto* layout = new QVBoxLayout(TabSheet1);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(GroupBox3);
  layout->addWidget(jadval);
}

// Each action is bound to one button, which shows its caption and runs it when clicked; a hint
// shows on the button as a tooltip, followed by the shortcut in parentheses.
void TForm1::buildActions() {
  ActionList1 = named(new QObject(this), "ActionList1");
  struct ActionEntry {
    QAction*& action;
    const char* name;
    const char* caption;
    Qt::Key key;  // with Ctrl
    const char* hint;
    void (TForm1::*handler)();
    QPushButton* button;
  };
  const ActionEntry entries[] = {
      {add, "add", "Add (Ctrl+A)", Qt::Key_A, "Ctrl+A", &TForm1::addExecute, btnSave},
      {edit, "edit", "Edit (Ctrl+E)", Qt::Key_E, "Ctrl+e", &TForm1::editExecute, btnEsit},
      {delete_, "delete", "Delete (Ctrl+Del)", Qt::Key_Delete, "Del", &TForm1::deleteExecute,
       btnDelete},
      {open, "open", "Load table (Ctrl+L)", Qt::Key_L, nullptr, &TForm1::openExecute, Button2},
      {save, "save", "Save (Ctrl+S)", Qt::Key_S, nullptr, &TForm1::saveExecute, Button1},
  };
  QList<QAction*> actions;
  for (const ActionEntry& entry : entries) {
    entry.action = named(new QAction(QString::fromLatin1(entry.caption), ActionList1), entry.name);
    entry.action->setShortcut(QKeyCombination(Qt::ControlModifier, entry.key));
    connect(entry.action, &QAction::triggered, this, entry.handler);
    entry.button->setText(entry.action->text());
    connect(entry.button, &QPushButton::clicked, entry.action, &QAction::trigger);
    if (entry.hint != nullptr) {
      entry.button->setToolTip(QString::fromLatin1(entry.hint) + " (" +
                               entry.action->shortcut().toString(QKeySequence::NativeText) + ")");
    }
    actions.append(entry.action);
  }
  new WindowShortcuts(this, actions);
}

void TForm1::setTabOrder() {
  QWidget* const order[] = {
      txtTableName, btnDefineHelper, btnCreateHelper, btnCreateModel, btnCols,  Button1, Button2,
      Button3,      cbxList,         pager,           cboType,        txtName,  btnSave, btnEsit,
      btnDelete,    jadval,          mmoDefine,       mmoCreate,      mmoModel, mmoCols, memSql,
  };
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace tw
