#include <array>

#include "amicable/amicable_check_window.h"
#include "app/window_names.h"
#include "calculators/calculator_look.h"

namespace amicable {
namespace {

using ui::ControlLayout;
using ui::Kind;

// The narrow return of this window is wider than in the other calculators and
// reaches 165 twips past the right edge.
constexpr int kNarrowReturnWidth = 3015;

constexpr std::array kControls{
    ControlLayout{.name = "Label1", .kind = Kind::Label, .caption = "Введите числа в форму и нажмите Пуск",
                  .place = {0, 0, 7935, 735}, .back = ui::colours::kLightOrange, .font = ui::msSansSerifBold(18),
                  .tabIndex = 0},
    calculators::inputBox("Text1", {120, 1440, 2055, 975}, 1),
    calculators::inputBox("Text2", {2280, 1440, 2175, 975}, 2),
    calculators::startButton("Command1", {4800, 1440, 2775, 975}, 3),
    ControlLayout{.name = "Image1", .kind = Kind::Picture, .place = {360, 2880, 3240, 2250}, .visibleAtStart = false,
                  .border = true, .picture = ":/assets/tick.png"},
    ControlLayout{.name = "Image2", .kind = Kind::Picture, .place = {3960, 2880, 3360, 2235}, .visibleAtStart = false,
                  .border = true, .picture = ":/assets/cross.png"},
    calculators::fullWidthReturn("Command4", 6),
    calculators::resetButton("Command2", 4),
    // After the reset button in the table, so it lies on top where the two overlap.
    calculators::narrowReturn("Command3", 5, kNarrowReturnWidth),
};

constexpr ui::WindowLayout kLayout{
    .className = app::kAmicableCheck,
    .caption = "Проверка чисел на дружественность",
    .controls = kControls,
};

}  // namespace

const ui::WindowLayout& amicableCheckLayout() { return kLayout; }

}  // namespace amicable
