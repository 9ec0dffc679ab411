#pragma once

#include <QObject>

class QComboBox;
class QLineEdit;

namespace tw {

// Completes what the user types into an editable combo box from its items: when the typed text
// begins one or more items, letter case ignored, the first of them supplies the rest, which
// follows the typed characters selected, so that the next keystroke replaces it. The typed
// characters stay as typed; text that begins no item stays as it is. Unlike Qt's own completer
// it never puts the item's spelling in place of the typed text, neither on Enter nor when the
// box loses the focus.
class TypeCompletion : public QObject {
 public:
  // Makes the box, which is not editable yet, editable.
  explicit TypeCompletion(QComboBox* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void complete(const QString& typed);

  QComboBox* box_;
  QLineEdit* edit_;
  bool typing_ = false;  // the key being handled types a character
};

}  // namespace tw
