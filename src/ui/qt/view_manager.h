#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/window_registry.h"

namespace ui::qt {

class WindowView;

// Makes a view for every window the registry makes. Closing a calculator
// window through its frame discards it, to be made anew in its opening look,
// and brings back the main menu; closing the main menu ends the program.
class ViewManager final : public app::RegistryObserver {
 public:
  explicit ViewManager(app::WindowRegistry& registry);
  ~ViewManager() override;
  ViewManager(const ViewManager&) = delete;
  ViewManager& operator=(const ViewManager&) = delete;

  void windowMade(ui::Window& window) override;
  void windowDiscarded(ui::Window& window) override;

  // The view of a made window, or null.
  [[nodiscard]] WindowView* view(std::string_view className) const;

 private:
  void closedByUser(std::string_view className);

  app::WindowRegistry* registry_;
  std::map<std::string, WindowView*, std::less<>> views_;
};

}  // namespace ui::qt
