#pragma once

#include <string_view>

#include "app/window_registry.h"
#include "menu/access_password.h"
#include "ui/platform.h"
#include "ui/window.h"

namespace program {

// The whole program without a window system: the five window classes in the
// registry, the services their handlers use, and what closing a window
// through its frame does.
class Program {
 public:
  Program(ui::MessageBox& messages, ui::Clock& clock, menu::AccessPassword password);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Makes the main menu and shows it, in its locked look.
  void start();

  // The user closed a window through its frame. A calculator window is
  // discarded, to be made anew in its opening look at its next use, and the
  // main menu comes back as it was left. Returns true when the program
  // ends: closing the main menu ends it.
  bool closeThroughFrame(std::string_view className);

  [[nodiscard]] app::WindowRegistry& registry() { return registry_; }
  [[nodiscard]] ui::Services& services() { return services_; }

 private:
  menu::AccessPassword password_;
  app::WindowRegistry registry_;
  ui::Services services_;
};

}  // namespace program
