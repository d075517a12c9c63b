#include "amicable/amicable_search_window.h"

#include <array>

#include "app/calculator_look.h"
#include "app/navigation.h"
#include "app/window_names.h"

namespace amicable {
namespace {

constexpr std::array kControls{
    app::look::fullWidthReturn("Command4", 3),
};

constexpr ui::WindowSpec kLayout{
    .className = app::kAmicableSearch,
    .caption = "Поиск дружественных чисел",
    .controls = kControls,
};

}  // namespace

const ui::WindowSpec& AmicableSearchWindow::layout() { return kLayout; }

AmicableSearchWindow::AmicableSearchWindow(ui::Services& services) : ui::Window(layout(), services) {
  onClick("Command4", [this] { app::returnToMenu(this->services().windows); });
}

}  // namespace amicable
