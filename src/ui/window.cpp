/*
 * Keeps the state of one window and passes changes on to its observers. The constructor builds the
 * controls from the layout's table, and later calls find them by name with a linear search. A
 * click checks that the window is shown and the control visible, then looks for a handler in a
 * second list that onClick fills. Layout, services and observers are held as plain pointers, so
 * they must outlive their use here.
 */
#include "ui/window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ui {

Window::Window(const WindowLayout& layout, Services& services) : layout_(&layout), services_(&services) {
  controls_.reserve(layout.controls.size());
  for (const ControlLayout& control : layout.controls) controls_.emplace_back(control, *this);
}

Control& Window::control(std::string_view name) {
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [name](const Control& control) { return control.name() == name; });
  if (found == controls_.end()) {
    throw std::logic_error("no control " + std::string(name) + " on " + std::string(className()));
  }
  return *found;
}

const Control& Window::control(std::string_view name) const {
  return const_cast<Window*>(this)->control(name);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

void Window::show() {
  if (shown_) return;
  // The flag changes before the observers are told, so a callback that asks shown() gets the new
  // state.
  shown_ = true;
  for (WindowObserver* observer : observers_) observer->shownChanged(*this);
}

void Window::hide() {
  if (!shown_) return;
  shown_ = false;
  for (WindowObserver* observer : observers_) observer->shownChanged(*this);
}

bool Window::click(std::string_view name) {
  // The shown test comes first: on a hidden window an unknown name gives false, on a shown one
  // control() throws.
  if (!shown_ || !control(name).visible()) return false;
  const auto found = std::find_if(handlers_.begin(), handlers_.end(),
                                  [name](const auto& entry) { return entry.first == name; });
  if (found == handlers_.end()) return false;
  // A copy, so that the handler stays valid while it runs even if the table
  // of handlers grows meanwhile.
  const std::function<void()> handler = found->second;
  handler();
  return true;
}

bool Window::pressCancel() {
  for (const Control& control : controls_) {
    // The first visible cancel control in table order decides, and the result is false if it has
    // no handler.
    if (control.layout().cancel && control.visible()) return click(control.name());
  }
  return false;
}

void Window::focus(std::string_view name) {
  const Control& target = control(name);
  for (WindowObserver* observer : observers_) observer->focusRequested(target);
}

void Window::addObserver(WindowObserver* observer) { observers_.push_back(observer); }

void Window::removeObserver(WindowObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Window::notifyVisibility(const Control& control) {
  for (WindowObserver* observer : observers_) observer->visibilityChanged(control);
}

void Window::notifyText(const Control& control) {
  for (WindowObserver* observer : observers_) observer->textChanged(control);
}

void Window::onClick(std::string_view name, std::function<void()> handler) {
  (void)control(name);  // the name must be one of the window's controls
  // The table keeps a view of the name, so its characters must outlive the window. With two
  // handlers for one name, click finds the first.
  handlers_.emplace_back(name, std::move(handler));
}

}  // namespace ui
