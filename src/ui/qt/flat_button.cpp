/*
 * Paints a push button by hand in layers: fill, black outline, bevel, caption, focus frame. The
 * pressed state and the focus are read afresh at each paint, and setFill asks for a repaint so
 * that a new colour shows.
 */
#include "ui/qt/flat_button.h"

#include <QPainter>
#include <QPalette>

namespace ui::qt {

FlatButton::FlatButton(QWidget* parent) : QAbstractButton(parent), fill_(palette().color(QPalette::Button)) {
  setFocusPolicy(Qt::StrongFocus);
}

void FlatButton::setFill(const QColor& fill) {
  fill_ = fill;
  update();
}

void FlatButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect area = rect();
  painter.fillRect(area, fill_);

  const bool sunken = isDown();
  // While pressed the bevel swaps, dark at top and left and white at bottom and right, so the
  // button looks sunken.
  const QColor light = sunken ? QColor(64, 64, 64) : QColor(255, 255, 255);
  const QColor shade = sunken ? QColor(255, 255, 255) : QColor(128, 128, 128);
  // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so a 100-pixel
  // button needs 99 here to keep its right and bottom edges.
  const QRect inner = area.adjusted(0, 0, -1, -1);
  painter.setPen(Qt::black);
  painter.drawRect(inner);
  painter.setPen(light);
  painter.drawLine(inner.left() + 1, inner.top() + 1, inner.right() - 1, inner.top() + 1);
  painter.drawLine(inner.left() + 1, inner.top() + 1, inner.left() + 1, inner.bottom() - 1);
  painter.setPen(shade);
  painter.drawLine(inner.left() + 1, inner.bottom() - 1, inner.right() - 1, inner.bottom() - 1);
  painter.drawLine(inner.right() - 1, inner.top() + 1, inner.right() - 1, inner.bottom() - 1);

  QRect textArea = area.adjusted(4, 3, -4, -3);
  if (sunken) textArea.translate(1, 1);
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.setFont(font());
  painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, text());

  if (hasFocus()) {
    QPen dotted(Qt::black);
    dotted.setStyle(Qt::DotLine);
    painter.setPen(dotted);
    painter.drawRect(area.adjusted(4, 4, -5, -5));
  }
}

}  // namespace ui::qt
