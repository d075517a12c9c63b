#pragma once

#include <cstdint>
#include <vector>

namespace ui {

class SurfaceObserver {
 public:
  virtual ~SurfaceObserver() = default;
  virtual void surfaceCleared() = 0;
  // A number was drawn `times` times in a row (at least once), on the lines
  // from firstLine on (0 is the top line after a clear).
  virtual void numberDrawn(std::int64_t value, std::int64_t firstLine, std::int64_t times) = 0;
};

// A window's drawing surface. Each drawn number stands on a line of its own at
// the left edge; the drawing position is the next line. Clearing erases all and
// puts the position back on the top line. The surface itself keeps nothing but
// the position: whoever shows it keeps what can be seen.
class Surface {
 public:
  void clear();
  // Draws the number `times` times in a row, leaving what as many single draws
  // leave, and tells each observer once. A count below 1 draws nothing and
  // tells no one.
  void drawNumber(std::int64_t value, std::int64_t times = 1);
  [[nodiscard]] std::int64_t position() const { return position_; }

  void addObserver(SurfaceObserver* observer);
  void removeObserver(SurfaceObserver* observer);

 private:
  std::int64_t position_ = 0;
  std::vector<SurfaceObserver*> observers_;
};

}  // namespace ui
