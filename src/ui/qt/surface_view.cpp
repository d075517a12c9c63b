#include "ui/qt/surface_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

namespace ui::qt {
namespace {

constexpr qint64 kFrameMilliseconds = 16;

}  // namespace

SurfaceView::SurfaceView(ui::Surface& surface, QWidget* parent) : QWidget(parent), surface_(&surface) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  surface_->addObserver(this);
  sinceRepaint_.start();
}

SurfaceView::~SurfaceView() { surface_->removeObserver(this); }

std::int64_t SurfaceView::visibleLines() const {
  const int lineHeight = std::max(1, QFontMetrics(font()).lineSpacing());
  return height() / lineHeight + 1;
}

void SurfaceView::surfaceCleared() {
  if (!lines_.empty()) {
    lines_.clear();
    markDirty();
  }
  repaintSoon();
}

void SurfaceView::numberDrawn(std::int64_t value, std::int64_t line) {
  if (line == static_cast<std::int64_t>(lines_.size()) && line < visibleLines()) {
    lines_.push_back(value);
    markDirty();
  }
  repaintSoon();
}

void SurfaceView::markDirty() {
  // The event loop paints what a handler leaves once it returns.
  if (!dirty_) update();
  dirty_ = true;
}

void SurfaceView::repaintSoon() {
  if (!dirty_ || sinceRepaint_.elapsed() < kFrameMilliseconds) return;
  dirty_ = false;
  repaint();
  if (repaintHook_) repaintHook_();
  sinceRepaint_.restart();
}

void SurfaceView::paintEvent(QPaintEvent* /*event*/) {
  dirty_ = false;
  if (lines_.empty()) return;
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics(font());
  int baseline = metrics.ascent();
  for (const std::int64_t value : lines_) {
    painter.drawText(0, baseline, QString::number(value));
    baseline += metrics.lineSpacing();
  }
}

}  // namespace ui::qt
