#pragma once

#include <cstdint>
#include <vector>

namespace ui {

class SurfaceObserver {
 public:
  virtual ~SurfaceObserver() = default;
  virtual void surfaceCleared() = 0;
  // A number was drawn at the given line (0 is the top line after a clear).
  virtual void numberDrawn(std::int64_t value, std::int64_t line) = 0;
};

// A window's drawing surface. Each drawn number stands on a line of its own at
// the left edge; the drawing position is the next line. Clearing erases all and
// puts the position back on the top line. The surface itself keeps nothing but
// the position: whoever shows it keeps what can be seen.
class Surface {
 public:
  void clear();
  void drawNumber(std::int64_t value);
  [[nodiscard]] std::int64_t position() const { return position_; }

  void addObserver(SurfaceObserver* observer);
  void removeObserver(SurfaceObserver* observer);

 private:
  std::int64_t position_ = 0;
  std::vector<SurfaceObserver*> observers_;
};

}  // namespace ui
