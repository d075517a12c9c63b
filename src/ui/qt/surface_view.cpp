#include "ui/qt/surface_view.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QString>
#include <algorithm>

namespace ui::qt {
namespace {

// Reading the clock costs more than a draw: while something waits to be
// shown it is read once in so many draws, far less than a frame apart.
constexpr int kDrawsPerClockRead = 256;
// About as often as a screen can show.
constexpr qint64 kFrameMilliseconds = 16;

}  // namespace

SurfaceView::SurfaceView(ui::Surface& surface, QWidget* parent) : QWidget(parent), surface_(&surface) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  measureLines();
  surface_->addObserver(this);
  sinceRepaint_.start();
}

SurfaceView::~SurfaceView() { surface_->removeObserver(this); }

void SurfaceView::measureLines() {
  lineSpacing_ = std::max(1, QFontMetrics(font()).lineSpacing());
  fitting_ = (height() + lineSpacing_ - 1) / lineSpacing_;
  lines_.resize(static_cast<std::size_t>(fitting_));
  kept_ = std::min(kept_, fitting_);
}

void SurfaceView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  measureLines();
}

void SurfaceView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) measureLines();
}

void SurfaceView::firstChange() {
  dirty_ = true;
  update();  // the event loop paints what a handler leaves once it returns
}

void SurfaceView::repaintIfDue() {
  drawsUntilClockRead_ = kDrawsPerClockRead;
  if (sinceRepaint_.elapsed() < kFrameMilliseconds) return;
  // Only the column of numbers, as it was and as it is, needs painting.
  repaint(painted_.united(linesExtent()));
  sinceRepaint_.restart();
  if (repaintHook_) repaintHook_();
}

QRect SurfaceView::linesExtent() const {
  if (kept_ == 0) return {};
  const QFontMetrics metrics(font());
  int width = 0;
  for (const std::int64_t value : lines()) width = std::max(width, metrics.horizontalAdvance(QString::number(value)));
  return {0, 0, width + metrics.maxWidth(), static_cast<int>(kept_) * lineSpacing_};
}

void SurfaceView::paintEvent(QPaintEvent* event) {
  dirty_ = false;
  // What lies outside a partial paint still shows the numbers drawn before.
  painted_ = event->rect().contains(painted_) ? linesExtent() : painted_.united(linesExtent());
  if (kept_ == 0) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics(font());
  int baseline = metrics.ascent();
  for (const std::int64_t value : lines()) {
    painter.drawText(0, baseline, QString::number(value));
    baseline += lineSpacing_;
  }
}

}  // namespace ui::qt
