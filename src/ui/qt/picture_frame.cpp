/*
 * Paints a pixmap scaled to the widget, then the optional border on the outermost pixels.
 */
#include "ui/qt/picture_frame.h"

#include <QPainter>

namespace ui::qt {

PictureFrame::PictureFrame(const QString& resource, bool border, QWidget* parent)
    : QWidget(parent), picture_(resource), border_(border) {
  // Clicks pass through the picture to the widget beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureFrame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // With a border the picture gives up one pixel on each side, so the line does not cover it.
  const QRect inside = border_ ? rect().adjusted(1, 1, -1, -1) : rect();
  painter.drawPixmap(inside, picture_);
  if (border_) {
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace ui::qt
