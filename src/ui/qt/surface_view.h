#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/surface.h"

namespace ui::qt {

// Shows a window's drawing surface over its controls. It keeps only the
// numbers on the lines that fit the window and repaints, during a long
// handler, no more often than a screen can show.
class SurfaceView final : public QWidget, public ui::SurfaceObserver {
 public:
  SurfaceView(ui::Surface& surface, QWidget* parent);
  ~SurfaceView() override;
  SurfaceView(const SurfaceView&) = delete;
  SurfaceView& operator=(const SurfaceView&) = delete;

  void surfaceCleared() override;
  void numberDrawn(std::int64_t value, std::int64_t line) override;

  // The numbers now on the surface, top line first.
  [[nodiscard]] const std::vector<std::int64_t>& lines() const { return lines_; }
  // Called after each repaint made while a handler runs.
  void setRepaintHook(std::function<void()> hook) { repaintHook_ = std::move(hook); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  [[nodiscard]] std::int64_t visibleLines() const;
  void markDirty();
  void repaintSoon();

  ui::Surface* surface_;
  std::vector<std::int64_t> lines_;
  QElapsedTimer sinceRepaint_;
  bool dirty_ = false;
  std::function<void()> repaintHook_;
};

}  // namespace ui::qt
