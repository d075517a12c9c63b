#include "perfect/perfect_check_window.h"

#include <array>

#include "app/calculator_look.h"
#include "app/navigation.h"
#include "app/window_names.h"

namespace perfect {
namespace {

constexpr std::array kControls{
    app::look::fullWidthReturn("Command1", 5),
};

constexpr ui::WindowSpec kLayout{
    .className = app::kPerfectCheck,
    .caption = "Проверка чисел на совершенность",
    .controls = kControls,
};

}  // namespace

const ui::WindowSpec& PerfectCheckWindow::layout() { return kLayout; }

PerfectCheckWindow::PerfectCheckWindow(ui::Services& services) : ui::Window(layout(), services) {
  onClick("Command1", [this] { app::returnToMenu(this->services().windows); });
}

}  // namespace perfect
