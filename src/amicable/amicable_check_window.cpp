#include "amicable/amicable_check_window.h"

#include <array>

#include "app/calculator_look.h"
#include "app/navigation.h"
#include "app/window_names.h"

namespace amicable {
namespace {

constexpr std::array kControls{
    app::look::fullWidthReturn("Command4", 6),
};

constexpr ui::WindowSpec kLayout{
    .className = app::kAmicableCheck,
    .caption = "Проверка чисел на дружественность",
    .controls = kControls,
};

}  // namespace

const ui::WindowSpec& AmicableCheckWindow::layout() { return kLayout; }

AmicableCheckWindow::AmicableCheckWindow(ui::Services& services) : ui::Window(layout(), services) {
  onClick("Command4", [this] { app::returnToMenu(this->services().windows); });
}

}  // namespace amicable
