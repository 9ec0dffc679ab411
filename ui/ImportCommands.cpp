#include "ui/ImportCommands.h"

#include "model/Failure.h"
#include "ui/Dialogs.h"
#include "ui/ImportDialogs.h"
#include "ui/Text.h"
#include "ui/WindowShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace tw {

namespace {

// The one local file a drag carries, or an empty text when it carries anything else.
QString droppedFile(const QMimeData* mime) {
  if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1)
    return {};
  const QUrl url = mime->urls().front();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

ImportCommands::ImportCommands(QWidget* window, QWidget* grid, Apply apply)
    : QObject(window), window_(window), apply_(std::move(apply)) {
  auto* fromFile = new QAction(QStringLiteral("Import table"), this);
  fromFile->setObjectName(QStringLiteral("importFile"));
  fromFile->setShortcut(QKeyCombination(Qt::ControlModifier, Qt::Key_I));
  connect(fromFile, &QAction::triggered, this, &ImportCommands::importFile);
  auto* fromClipboard = new QAction(QStringLiteral("Import table from the clipboard"), this);
  fromClipboard->setObjectName(QStringLiteral("importClipboard"));
  fromClipboard->setShortcut(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_I));
  connect(fromClipboard, &QAction::triggered, this, &ImportCommands::importClipboard);
  new WindowShortcuts(window, {fromFile, fromClipboard});

  grid->setToolTip(QStringLiteral(
      "Ctrl+I imports a table from an SQLite database or an SQL file; so does a file dropped "
      "on the window. Ctrl+Shift+I imports a CREATE TABLE statement from the clipboard."));
  // Widgets that take no drop of their own hand it to the window.
  window->setAcceptDrops(true);
  qApp->installEventFilter(this);
}

void ImportCommands::importFile() {
  guarded([this] {
    const QString path = askSchemaFile(window_);
    if (!path.isEmpty())
      finish(importSchemaFile(fromQt(path)));
  });
}

void ImportCommands::importClipboard() {
  guarded([this] {
    try {
      finish(importSqlText(fromQt(QApplication::clipboard()->text())));
    } catch (const Failure& failure) {
      throw Failure(std::string("Cannot import the clipboard: ") + failure.what());
    }
  });
}

void ImportCommands::importDropped(const QString& path) {
  guarded([&] { finish(importSchemaFile(fromQt(path))); });
}

void ImportCommands::finish(const ImportedSchema& schema) {
  int chosen = 0;
  if (schema.tables.size() > 1) {
    QStringList names;
    for (const ImportedTable& table : schema.tables) names << toQt(table.name);
    const std::optional<int> answer = askTable(window_, names);
    if (!answer)
      return;
    chosen = *answer;
  }
  const ImportedTable& table = schema.tables.at(static_cast<std::size_t>(chosen));
  apply_(table);
  // The rest of the schema is not the user's concern here: what was skipped there is counted.
  QStringList notices;
  for (const std::string& notice : table.notices) notices << toQt(notice);
  if (const std::string skipped = skippedInBrief(schema.skipped); !skipped.empty())
    notices << toQt(skipped);
  if (!notices.isEmpty())
    showInformation(notices.join(QLatin1Char('\n')));
}

// A file dragged over any control of the window is the window's, also over a text box that
// would otherwise take its path as text. The import runs once the drop has ended, so that the
// dragging program is not kept waiting while a box is open.
bool ImportCommands::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || (widget != window_ && !window_->isAncestorOf(widget)))
    return false;
  auto* drag = static_cast<QDropEvent*>(event);
  const QString path = droppedFile(drag->mimeData());
  if (path.isEmpty())
    return false;
  drag->acceptProposedAction();
  if (type == QEvent::Drop)
    QMetaObject::invokeMethod(
        this, [this, path] { importDropped(path); }, Qt::QueuedConnection);
  return true;
}

}  // namespace tw
