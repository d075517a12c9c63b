#pragma once

#include <QElapsedTimer>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "ui/surface.h"

namespace ui::qt {

// Shows a window's drawing surface over its controls, in the window's font
// and text colour; it takes no clicks. It keeps only the numbers on the lines
// that fit the window, and while a handler runs it repaints, when the screen
// is behind, no more often than a screen can show: a draw costs bookkeeping
// only.
class SurfaceView final : public QWidget, public ui::SurfaceObserver {
 public:
  SurfaceView(ui::Surface& surface, QWidget* parent);
  ~SurfaceView() override;
  SurfaceView(const SurfaceView&) = delete;
  SurfaceView& operator=(const SurfaceView&) = delete;

  // Called at every step of a long check: a single draw costs a few
  // comparisons and stores, and no call unless a frame may be due; a run of
  // draws costs no more than the lines it keeps, however long it is.
  void surfaceCleared() override {
    if (kept_ == 0) return;
    kept_ = 0;
    if (!dirty_) firstChange();
  }
  void numberDrawn(std::int64_t value, std::int64_t firstLine, std::int64_t times) override {
    if (times != 1) return drawRun(value, firstLine, times);
    // Lines below the bottom edge cannot be seen: they are not kept.
    if (firstLine == kept_ && firstLine < fitting_) {
      lines_[static_cast<std::size_t>(kept_++)] = value;
      if (!dirty_) return firstChange();
    }
    // Only a draw repaints, so the screen always shows a drawn number, also
    // while each step draws a multiple of 30 and clears it again.
    if (dirty_ && --drawsUntilClockRead_ <= 0) repaintIfDue();
  }

  // The numbers now on the surface, top line first.
  [[nodiscard]] std::span<const std::int64_t> lines() const {
    return {lines_.data(), static_cast<std::size_t>(kept_)};
  }
  // Called after each repaint made while a handler runs.
  void setRepaintHook(std::function<void()> hook) { repaintHook_ = std::move(hook); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void measureLines();
  void drawRun(std::int64_t value, std::int64_t firstLine, std::int64_t times);
  void keep(std::int64_t value, std::int64_t count);
  void countWithoutReadingClock(std::int64_t draws);
  void firstChange();
  bool repaintIfDue();  // whether a frame was due
  [[nodiscard]] std::optional<std::int64_t> current(std::int64_t line) const;
  [[nodiscard]] QRect lineRect(std::int64_t line) const;

  ui::Surface* surface_;
  std::vector<std::int64_t> lines_;  // one slot per line that fits
  std::int64_t fitting_ = 0;         // lines_.size()
  std::int64_t kept_ = 0;            // how many slots hold a drawn number
  int lineSpacing_ = 1;
  std::vector<std::optional<std::int64_t>> shown_;  // what each line shows on the screen
  QElapsedTimer sinceRepaint_;
  std::int64_t drawsUntilClockRead_ = 1;
  bool dirty_ = false;  // changed since the screen was last brought up to date
  std::function<void()> repaintHook_;
};

}  // namespace ui::qt
