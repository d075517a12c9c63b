#include "ui/qt/surface_view.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QString>
#include <algorithm>

namespace ui::qt {
namespace {

// Reading the clock costs more than a draw: while something waits to be
// shown it is read once in so many draws, far less than a frame apart.
constexpr std::int64_t kDrawsPerClockRead = 256;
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
  shown_.resize(static_cast<std::size_t>(fitting_));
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

void SurfaceView::drawRun(std::int64_t value, std::int64_t firstLine, std::int64_t times) {
  // Goes through the run from one event of its single draws to the next (a
  // first change, a clock read), doing the draws in between at once: what
  // each repaint shows is what the draws one by one would have left then.
  // Only a run that starts on the next free line keeps lines, up to the
  // bottom edge.
  std::int64_t toKeep = firstLine == kept_ ? std::min(fitting_ - kept_, times) : 0;
  std::int64_t toCount = times;
  bool frameDue = true;
  while (toCount > 0) {
    if (!dirty_) {
      // As with a single draw, the first change is not counted, and while
      // nothing changes nothing is counted.
      if (toKeep <= 0) return;
      keep(value, 1);
      --toKeep;
      --toCount;
      firstChange();
      continue;
    }
    // The draws of a run take no time: once a read in it finds no frame due,
    // its later reads would find none either.
    if (!frameDue || toCount < drawsUntilClockRead_) {
      keep(value, toKeep);
      countWithoutReadingClock(toCount);
      return;
    }
    const std::int64_t untilRead = drawsUntilClockRead_;
    const std::int64_t keptBeforeRead = std::min(toKeep, untilRead);
    keep(value, keptBeforeRead);
    toKeep -= keptBeforeRead;
    toCount -= untilRead;
    frameDue = repaintIfDue();
  }
}

void SurfaceView::keep(std::int64_t value, std::int64_t count) {
  if (count <= 0) return;
  std::fill_n(lines_.begin() + static_cast<std::ptrdiff_t>(kept_), count, value);
  kept_ += count;
}

void SurfaceView::countWithoutReadingClock(std::int64_t draws) {
  // The skipped reads still restart the count, so the next read comes where
  // the draws one by one would make it.
  if (draws < drawsUntilClockRead_) {
    drawsUntilClockRead_ -= draws;
  } else {
    drawsUntilClockRead_ = kDrawsPerClockRead - (draws - drawsUntilClockRead_) % kDrawsPerClockRead;
  }
}

void SurfaceView::firstChange() {
  dirty_ = true;
  update();  // the event loop paints what a handler leaves once it returns
}

bool SurfaceView::repaintIfDue() {
  drawsUntilClockRead_ = kDrawsPerClockRead;
  if (sinceRepaint_.elapsed() < kFrameMilliseconds) return false;
  // Often the screen already shows every line as it is, as when each step
  // draws a multiple of 30 and clears it again: then nothing is painted.
  bool changed = false;
  for (std::int64_t line = 0; line < fitting_ && !changed; ++line) {
    changed = current(line) != shown_[static_cast<std::size_t>(line)];
  }
  if (!changed) {
    dirty_ = false;
    return true;
  }
  repaint();
  sinceRepaint_.restart();
  if (repaintHook_) repaintHook_();
  return true;
}

std::optional<std::int64_t> SurfaceView::current(std::int64_t line) const {
  if (line >= kept_) return std::nullopt;
  return lines_[static_cast<std::size_t>(line)];
}

QRect SurfaceView::lineRect(std::int64_t line) const {
  // Wide enough for the number drawn there and for the one on the screen.
  const QFontMetrics metrics(font());
  int width = 0;
  for (const std::optional<std::int64_t> value : {current(line), shown_[static_cast<std::size_t>(line)]}) {
    if (value) width = std::max(width, metrics.horizontalAdvance(QString::number(*value)));
  }
  return {0, static_cast<int>(line) * lineSpacing_, width + metrics.maxWidth(), lineSpacing_};
}

void SurfaceView::paintEvent(QPaintEvent* event) {
  // A line is on the screen as it is now once the paint covers all of it.
  dirty_ = false;
  for (std::int64_t line = 0; line < fitting_; ++line) {
    auto& shown = shown_[static_cast<std::size_t>(line)];
    if (shown == current(line)) continue;
    const QRect rect = lineRect(line) & this->rect();  // the last line may be cut off at the bottom
    if ((event->region() & rect) == QRegion(rect)) {
      shown = current(line);
    } else {
      dirty_ = true;
      update(rect);  // painted by the next paint, whatever asked for this one
    }
  }
  if (kept_ == 0) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  int baseline = QFontMetrics(font()).ascent();
  for (const std::int64_t value : lines()) {
    painter.drawText(0, baseline, QString::number(value));
    baseline += lineSpacing_;
  }
}

}  // namespace ui::qt
