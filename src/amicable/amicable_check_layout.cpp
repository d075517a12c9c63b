#include <array>

#include "amicable/amicable_check_window.h"
#include "app/calculator_look.h"
#include "app/window_names.h"

namespace amicable {
namespace {

using ui::ControlLayout;
using ui::Kind;
namespace look = app::look;

// The narrow return of this window is wider than in the other calculators and
// reaches 165 twips past the right edge.
constexpr int kNarrowReturnWidth = 3015;

constexpr std::array kControls{
    ControlLayout{.name = "Label1", .kind = Kind::Label, .caption = "Введите числа в форму и нажмите Пуск",
                  .place = {0, 0, 7935, 735}, .back = ui::colours::kLightOrange, .font = look::kBold(18), .tabIndex = 0},
    look::inputBox("Text1", {120, 1440, 2055, 975}, 1),
    look::inputBox("Text2", {2280, 1440, 2175, 975}, 2),
    look::startButton("Command1", {4800, 1440, 2775, 975}, 3),
    ControlLayout{.name = "Image1", .kind = Kind::Picture, .place = {360, 2880, 3240, 2250}, .visibleAtStart = false,
                  .border = true, .picture = ":/assets/tick.png"},
    ControlLayout{.name = "Image2", .kind = Kind::Picture, .place = {3960, 2880, 3360, 2235}, .visibleAtStart = false,
                  .border = true, .picture = ":/assets/cross.png"},
    look::fullWidthReturn("Command4", 6),
    look::resetButton("Command2", 4),
    // After the reset button in the table, so it lies on top where the two overlap.
    look::narrowReturn("Command3", 5, kNarrowReturnWidth),
};

constexpr ui::WindowLayout kLayout{
    .className = app::kAmicableCheck,
    .caption = "Проверка чисел на дружественность",
    .controls = kControls,
};

}  // namespace

const ui::WindowLayout& AmicableCheckWindow::layout() { return kLayout; }

}  // namespace amicable
