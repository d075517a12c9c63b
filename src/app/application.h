#pragma once

#include "app/window_registry.h"
#include "ui/access_password.h"
#include "ui/platform.h"
#include "ui/window.h"

namespace app {

// The whole program without a window system: the registry with the five
// window classes and the services their handlers use.
class Application {
 public:
  Application(ui::MessageBox& messages, ui::Clock& clock, ui::AccessPassword password);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Makes the main menu and shows it, in its locked look.
  void start();

  [[nodiscard]] WindowRegistry& registry() { return registry_; }
  [[nodiscard]] ui::Services& services() { return services_; }

 private:
  ui::AccessPassword password_;
  WindowRegistry registry_;
  ui::Services services_;
};

}  // namespace app
