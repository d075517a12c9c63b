/*
 * Builds the constant table of controls from which the amicable-pair search window is constructed,
 * mixing the shared calculator pieces with entries of its own. The window's handlers find controls
 * by the name strings given here, so a renamed entry must be renamed there too. Text2, Label2,
 * Command2 and Command3 start hidden; a finished search reveals them and hides Command4, and a
 * reset swaps them back.
 */
#include <array>

#include "amicable/amicable_search_window.h"
#include "app/window_names.h"
#include "calculators/calculator_look.h"

namespace amicable {
namespace {

using ui::Align;
using ui::ControlLayout;
using ui::Kind;
namespace colours = ui::colours;

// Both return buttons of this window read "Меню".
constexpr std::string_view kReturnCaption = "Меню";

// In tab order; the picture frame takes no place in it.
constexpr std::array kControls{
    ControlLayout{.name = "Label1", .kind = Kind::Label,
                  .caption = "Введите конечное значение интервала проверки и нажмите Пуск", .place = {0, 0, 7935, 975},
                  .back = colours::kLightOrange, .font = ui::msSansSerifBold(18), .tabIndex = 0,
                  .align = Align::Centre},
    calculators::inputBox("Text1", {120, 1200, 3495, 975}, 1),
    calculators::startButton("Command1", {3720, 1200, 2415, 975}, 2),
    calculators::fullWidthReturn("Command4", 3),
    // The results box names no font or text colour: it takes the window's.
    ControlLayout{.name = "Text2", .kind = Kind::TextBox, .place = {6360, 1440, 1575, 5055},
                  .back = colours::kLightYellow, .visibleAtStart = false, .tabIndex = 4, .multiLine = true,
                  .verticalScrollBar = true},
    calculators::resetButton("Command2", 5, /*cancel=*/true),
    calculators::narrowReturn("Command3", 6, 2895, kReturnCaption),
    ControlLayout{.name = "Label2", .kind = Kind::Label, .caption = "Результаты", .place = {6240, 1080, 1695, 375},
                  .back = colours::kLightOrange, .fore = colours::kBlue, .font = ui::msSansSerifBold(12),
                  .visibleAtStart = false, .tabIndex = 7, .align = Align::Centre},
    ControlLayout{.name = "Image1", .kind = Kind::Picture, .place = {120, 2280, 5775, 4095},
                  .picture = ":/assets/pi_digits.png"},
};

// A compile-time constant, so it is ready before any window is constructed, whatever the start-up
// order of other files.
constexpr ui::WindowLayout kLayout{
    .className = app::kAmicableSearch,
    .caption = "Поиск дружественных чисел",
    .controls = kControls,
};

}  // namespace

// The reference is to one object that lives as long as the program, so the window's constructor
// can hand it straight to its base class.
const ui::WindowLayout& amicableSearchLayout() { return kLayout; }

}  // namespace amicable
