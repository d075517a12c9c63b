#include "perfect/perfect_search_window.h"

#include <array>

#include "app/calculator_look.h"
#include "app/navigation.h"
#include "app/window_names.h"

namespace perfect {
namespace {

constexpr std::array kControls{
    app::look::fullWidthReturn("Command4", 7),
};

constexpr ui::WindowSpec kLayout{
    .className = app::kPerfectSearch,
    .caption = "Нахождение совершенных чисел на заданном интервале",
    .controls = kControls,
};

}  // namespace

const ui::WindowSpec& PerfectSearchWindow::layout() { return kLayout; }

PerfectSearchWindow::PerfectSearchWindow(ui::Services& services) : ui::Window(layout(), services) {
  onClick("Command4", [this] { app::returnToMenu(this->services().windows); });
}

}  // namespace perfect
