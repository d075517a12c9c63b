/*
 * Registers a factory for each window class under its name, then drives the registry: start()
 * shows the menu, and closing a calculator window through its frame leads back to it.
 */
#include "program/program.h"

#include <memory>
#include <utility>

#include "amicable/amicable_check_window.h"
#include "amicable/amicable_search_window.h"
#include "app/window_names.h"
#include "menu/menu_window.h"
#include "perfect/perfect_check_window.h"
#include "perfect/perfect_search_window.h"

namespace program {
namespace {

template <typename WindowClass>
app::WindowRegistry::Factory factoryOf(ui::Services& services) {
  return [&services] { return std::make_unique<WindowClass>(services); };
}

}  // namespace

Program::Program(ui::MessageBox& messages, ui::Clock& clock, menu::AccessPassword password)
    : password_(std::move(password)), services_{registry_, messages, clock} {
  // This factory captures this and the others refer to services_, so a Program must stay at one
  // address; copying is deleted for that.
  registry_.addClass(app::kMenu,
                     [this] { return std::make_unique<menu::MenuWindow>(services_, password_); });
  registry_.addClass(app::kPerfectSearch, factoryOf<perfect::PerfectSearchWindow>(services_));
  registry_.addClass(app::kPerfectCheck, factoryOf<perfect::PerfectCheckWindow>(services_));
  registry_.addClass(app::kAmicableCheck, factoryOf<amicable::AmicableCheckWindow>(services_));
  registry_.addClass(app::kAmicableSearch, factoryOf<amicable::AmicableSearchWindow>(services_));
}

void Program::start() { registry_.show(app::kMenu); }

bool Program::closeThroughFrame(std::string_view className) {
  if (className == app::kMenu) return true;
  // Typed text and results go with the discarded window, whereas the full-width return button
  // keeps them.
  registry_.discard(className);
  registry_.show(app::kMenu);
  return false;
}

}  // namespace program
