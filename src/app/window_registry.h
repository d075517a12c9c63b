#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/window.h"

namespace app {

// One slot per window class; a slot is filled by the class's factory the
// first time the window is asked for. No handler empties a slot: only closing
// a window through its frame discards it, to be made anew at its next use.
class WindowRegistry final : public ui::Windows {
 public:
  using Factory = std::function<std::unique_ptr<ui::Window>()>;

  void addClass(std::string_view className, Factory factory);
  void setObserver(ui::WindowsObserver* observer) override { observer_ = observer; }

  [[nodiscard]] ui::Window& window(std::string_view className) override;
  [[nodiscard]] ui::Window* existing(std::string_view className) override;
  void discard(std::string_view className);

 private:
  struct Slot {
    std::string_view className;
    Factory factory;
    std::unique_ptr<ui::Window> window;
  };
  Slot& slot(std::string_view className);

  std::vector<Slot> slots_;
  ui::WindowsObserver* observer_ = nullptr;
};

}  // namespace app
