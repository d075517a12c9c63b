#pragma once

#include <QPixmap>
#include <QWidget>

namespace ui::qt {

// A picture stretched to fill its frame, proportions not kept, with an
// optional thin single-line border.
class PictureFrame final : public QWidget {
 public:
  PictureFrame(const QString& resource, bool border, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
  bool border_;
};

}  // namespace ui::qt
