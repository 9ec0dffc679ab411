#pragma once

#include "model/FieldList.h"
#include "ui/FieldTableModel.h"

#include <QTableView>

#include <string>

class QLineEdit;

namespace tw {

// The field grid "jadval": draws a FieldList and passes the user's presses, keys and wheel steps
// to it, so that the list alone decides what moves and what changes. The current cell carries
// an in-place editor, a line edit shown over it whenever the grid has the keyboard focus, which
// is then in fact the editor's; keys reach the grid through it. Everything that calls the list runs
// guarded: a failure shows the error box and goes no further.
class FieldGrid : public QTableView {
  Q_OBJECT

 public:
  explicit FieldGrid(FieldList& fields, QWidget* parent = nullptr);

  // Shows the list as it now stands: its rows and texts, the current cell and, when it is shown,
  // the editor reloaded from the current cell. The window calls it after every operation of its
  // own that changed the list.
  void refresh();

 protected:
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void updateEditorGeometries() override;

 private:
  enum class EditorText { Keep, Reload };

  template <class Action>
  void run(Action&& action, EditorText text);
  void showList(EditorText text);
  void fitRowsToFont();
  void loadEditor();
  void showInEditor(const std::string& text);
  void placeEditor();

  bool takeGridKey(const QKeyEvent& key);
  void requestCell(int column, int row);
  void cancelEdit();
  int rowsPerPage() const;

  FieldList& fields_;
  FieldTableModel* model_;
  QLineEdit* editor_;
  int shownRows_;       // the model rows the view was last told of
  int wheelDelta_ = 0;  // the part of a wheel step that fine-grained wheels have sent so far
};

}  // namespace tw
