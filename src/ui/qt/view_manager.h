#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ui/window.h"

namespace ui::qt {

class WindowView;

// Makes a view for every window that the registry makes, and drops it when
// the registry discards the window. What closing a window through its frame
// does is the program's to say: the manager only reports it.
class ViewManager final : public ui::WindowsObserver {
 public:
  using ClosedThroughFrame = std::function<void(std::string_view className)>;

  ViewManager(ui::Windows& windows, ClosedThroughFrame closed);
  ~ViewManager() override;
  ViewManager(const ViewManager&) = delete;
  ViewManager& operator=(const ViewManager&) = delete;

  void windowMade(ui::Window& window) override;
  void windowDiscarded(ui::Window& window) override;

  // The view of a made window, or null.
  [[nodiscard]] WindowView* view(std::string_view className) const;

 private:
  ui::Windows* windows_;
  ClosedThroughFrame closed_;
  std::map<std::string, WindowView*, std::less<>> views_;
};

}  // namespace ui::qt
