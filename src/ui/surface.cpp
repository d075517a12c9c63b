/*
 * Turns clears and draws into observer notifications, storing only the next free line.
 */
#include "ui/surface.h"

#include <algorithm>

namespace ui {

void Surface::clear() {
  position_ = 0;
  for (SurfaceObserver* observer : observers_) observer->surfaceCleared();
}

void Surface::drawNumber(std::int64_t value, std::int64_t times) {
  if (times < 1) return;
  for (SurfaceObserver* observer : observers_) observer->numberDrawn(value, position_, times);
  position_ += times;
}

void Surface::addObserver(SurfaceObserver* observer) { observers_.push_back(observer); }

void Surface::removeObserver(SurfaceObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

}  // namespace ui
