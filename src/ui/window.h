#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/control.h"
#include "ui/surface.h"
#include "ui/window_layout.h"

namespace ui {

class Window;
class Windows;
class MessageBox;
class Clock;

// What a window's handlers reach beyond their own window.
struct Services {
  Windows& windows;
  MessageBox& messages;
  Clock& clock;
};

class WindowObserver {
 public:
  virtual ~WindowObserver() = default;
  virtual void visibilityChanged(const Control& /*control*/) {}
  virtual void textChanged(const Control& /*control*/) {}
  virtual void shownChanged(const Window& /*window*/) {}
  virtual void focusRequested(const Control& /*control*/) {}
};

// A top-level window as data: its control table, the state of its controls,
// its drawing surface and whether it is shown. Handlers act on this model
// only; a view keeps itself in step through the observer.
class Window {
 public:
  Window(const WindowLayout& layout, Services& services);
  virtual ~Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  [[nodiscard]] const WindowLayout& layout() const { return *layout_; }
  [[nodiscard]] std::string_view className() const { return layout_->className; }

  // The control of that name; the name must be in the window's table.
  [[nodiscard]] Control& control(std::string_view name);
  [[nodiscard]] const Control& control(std::string_view name) const;
  [[nodiscard]] std::vector<Control>& controls() { return controls_; }
  [[nodiscard]] const std::vector<Control>& controls() const { return controls_; }

  [[nodiscard]] Surface& surface() { return surface_; }
  [[nodiscard]] bool shown() const { return shown_; }
  void show();
  void hide();

  // A click on a control: runs its handler, as long as the window is shown
  // and the control visible (a hidden control takes no clicks). Returns
  // whether a handler ran.
  bool click(std::string_view name);
  // The Esc key: clicks the window's cancel button while it is visible.
  bool pressCancel();
  // Asks for the keyboard focus to go to that control.
  void focus(std::string_view name);

  void addObserver(WindowObserver* observer);
  void removeObserver(WindowObserver* observer);

  // Called by the controls.
  void notifyVisibility(const Control& control);
  void notifyText(const Control& control);

 protected:
  void onClick(std::string_view name, std::function<void()> handler);
  [[nodiscard]] Services& services() { return *services_; }

 private:
  const WindowLayout* layout_;
  Services* services_;
  std::vector<Control> controls_;
  Surface surface_;
  bool shown_ = false;
  std::vector<std::pair<std::string_view, std::function<void()>>> handlers_;
  std::vector<WindowObserver*> observers_;
};

// Told when the registry makes a window and before it destroys one.
class WindowsObserver {
 public:
  virtual ~WindowsObserver() = default;
  virtual void windowMade(Window& window) = 0;
  virtual void windowDiscarded(Window& window) = 0;
};

// The window registry: one instance per window class, made the first time it
// is asked for.
class Windows {
 public:
  virtual ~Windows() = default;
  [[nodiscard]] virtual Window& window(std::string_view className) = 0;
  [[nodiscard]] virtual Window* existing(std::string_view className) = 0;
  // One observer at a time; null for none.
  virtual void setObserver(WindowsObserver* observer) = 0;
  void show(std::string_view className) { window(className).show(); }
  void hide(std::string_view className) { window(className).hide(); }
};

}  // namespace ui
