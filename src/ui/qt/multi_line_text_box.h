#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace ui::qt {

// A multi-line text box. Pasting or dropping data that holds no text (an
// empty clipboard, say) inserts nothing: Qt 6.4's own handling of such data
// reads past the end of its list of formats and crashes.
class MultiLineTextBox final : public QPlainTextEdit {
 public:
  explicit MultiLineTextBox(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

 protected:
  [[nodiscard]] bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace ui::qt
