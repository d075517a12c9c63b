/*
 * Keeps one slot per window class, with its factory and at most one window. A window is made on
 * first request, then reused until it is discarded, after which the next request makes a fresh
 * one.
 */
#include "app/window_registry.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace app {

// Duplicates are not rejected: the lookup returns the first match, so a later one would never be
// used.
void WindowRegistry::addClass(std::string_view className, Factory factory) {
  slots_.push_back(Slot{className, std::move(factory), nullptr});
}

WindowRegistry::Slot& WindowRegistry::slot(std::string_view className) {
  const auto found = std::find_if(slots_.begin(), slots_.end(),
                                  [className](const Slot& slot) { return slot.className == className; });
  if (found == slots_.end()) throw std::logic_error("no window class " + std::string(className));
  return *found;
}

ui::Window& WindowRegistry::window(std::string_view className) {
  Slot& found = slot(className);
  if (!found.window) {
    found.window = found.factory();
    // Told only after the slot owns the window, and once per window made.
    if (observer_ != nullptr) observer_->windowMade(*found.window);
  }
  return *found.window;
}

// Null while the window is not made, but an unknown class name still throws.
ui::Window* WindowRegistry::existing(std::string_view className) { return slot(className).window.get(); }

void WindowRegistry::discard(std::string_view className) {
  Slot& found = slot(className);
  if (!found.window) return;
  // The observer hears of it first, while the window still exists.
  if (observer_ != nullptr) observer_->windowDiscarded(*found.window);
  found.window.reset();
}

}  // namespace app
