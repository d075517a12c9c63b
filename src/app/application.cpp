/*
 * Wires the program together: the services are bound to the registry, and the registry gets one
 * factory per window class. No window is made while registering; the registry runs a factory when
 * its window is first asked for.
 */
#include "app/application.h"

#include <memory>
#include <utility>

#include "amicable/amicable_check_window.h"
#include "amicable/amicable_search_window.h"
#include "app/window_names.h"
#include "menu/menu_window.h"
#include "perfect/perfect_check_window.h"
#include "perfect/perfect_search_window.h"

namespace app {
namespace {

template <typename WindowClass>
WindowRegistry::Factory factoryOf(ui::Services& services) {
  // Holds the services by reference, so they must outlive every call of the factory.
  return [&services] { return std::make_unique<WindowClass>(services); };
}

}  // namespace

// The services take the member password_, since the parameter has already been moved from. They
// come last because they refer to the other two members.
Application::Application(ui::MessageBox& messages, ui::Clock& clock, ui::AccessPassword password)
    : password_(std::move(password)), services_{registry_, messages, clock, password_} {
  registry_.addClass(kMenu, factoryOf<menu::MenuWindow>(services_));
  registry_.addClass(kPerfectSearch, factoryOf<perfect::PerfectSearchWindow>(services_));
  registry_.addClass(kPerfectCheck, factoryOf<perfect::PerfectCheckWindow>(services_));
  registry_.addClass(kAmicableCheck, factoryOf<amicable::AmicableCheckWindow>(services_));
  registry_.addClass(kAmicableSearch, factoryOf<amicable::AmicableSearchWindow>(services_));
}

void Application::start() { registry_.show(kMenu); }

}  // namespace app
