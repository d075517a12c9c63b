#pragma once

#include <QAbstractButton>
#include <QColor>

namespace ui::qt {

// A command button drawn filled with its own back colour, with a raised
// border, its caption centred and wrapped onto further lines when it is wider
// than the button.
class FlatButton final : public QAbstractButton {
 public:
  explicit FlatButton(QWidget* parent = nullptr);
  void setFill(const QColor& fill);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
};

}  // namespace ui::qt
