/*
 * Holds the constant control table of the check window and hands it out by reference for the
 * window's constructor. The handlers in perfect_check_window.cpp find controls by the name strings
 * given here, so a renamed entry needs the same change there.
 */
#include <array>

#include "app/window_names.h"
#include "calculators/calculator_look.h"
#include "perfect/perfect_check_window.h"

namespace perfect {
namespace {

using ui::ControlLayout;
using ui::Kind;

// Both pictures start hidden: check() shows Image1 when the divisor sum equals the typed number
// and Image2 otherwise.
constexpr std::array kControls{
    ControlLayout{.name = "Label1", .kind = Kind::Label, .caption = "Введите число в форму и нажмите ПУСК ",
                  .place = {0, 0, 7935, 615}, .back = ui::colours::kLightOrange, .font = ui::msSansSerifBold(18),
                  .tabIndex = 1},
    calculators::inputBox("Text1", {360, 1560, 3495, 975}, 0),
    calculators::startButton("Commandp", {4080, 1560, 2775, 975}, 2),
    ControlLayout{.name = "Image1", .kind = Kind::Picture, .place = {360, 3000, 3240, 2250}, .visibleAtStart = false,
                  .border = true, .picture = ":/assets/tick.png"},
    ControlLayout{.name = "Image2", .kind = Kind::Picture, .place = {3960, 3000, 3360, 2235}, .visibleAtStart = false,
                  .border = true, .picture = ":/assets/cross.png"},
    calculators::fullWidthReturn("Command1", 5),
    calculators::resetButton("Command2", 3),
    calculators::narrowReturn("Command3", 4),
};

constexpr ui::WindowLayout kLayout{
    .className = app::kPerfectCheck,
    .caption = "Проверка чисел на совершенность",
    .controls = kControls,
};

}  // namespace

// A ui::Control keeps a pointer to its table entry, so the table has static lifetime.
const ui::WindowLayout& perfectCheckLayout() { return kLayout; }

}  // namespace perfect
