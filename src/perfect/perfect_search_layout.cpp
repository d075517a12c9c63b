/*
 * Describes the search window as constant data: a bound box and start button at the left, a
 * results column at the right and the elapsed time below it. The results and time controls start
 * hidden. run() shows Label2 and Text2 once a search succeeds, and Label3 and time1 only after the
 * completion message is dismissed; reset() and narrowReturn() hide all four again. Those handlers
 * find controls by the names given here.
 */
#include <array>

#include "app/window_names.h"
#include "calculators/calculator_look.h"
#include "perfect/perfect_search_window.h"

namespace perfect {
namespace {

using ui::Align;
using ui::ControlLayout;
using ui::Kind;
namespace colours = ui::colours;

// Tab order: Text1, Text2, Command1, Command2, Label1, Label2, Command3,
// Command4, time1, Label3; labels and the picture take no focus.
constexpr std::array kControls{
    ControlLayout{.name = "Label1", .kind = Kind::Label,
                  .caption = "Введите  конечное значение интервала проверки и нажмите ПУСК", .place = {0, 0, 7935, 975},
                  .back = colours::kLightOrange, .fore = colours::kBlue, .font = ui::msSansSerifBold(18), .tabIndex = 4,
                  .align = Align::Centre},
    calculators::inputBox("Text1", {240, 1200, 2775, 975}, 0, /*multiLine=*/true),
    calculators::startButton("Command1", {3120, 1200, 2775, 975}, 2),
    ControlLayout{.name = "Label2", .kind = Kind::Label, .caption = "Результаты", .place = {6240, 1200, 1695, 375},
                  .back = colours::kLightOrange, .fore = colours::kBlue, .font = ui::msSansSerifBold(12),
                  .visibleAtStart = false, .tabIndex = 5, .align = Align::Centre},
    ControlLayout{.name = "Text2", .kind = Kind::TextBox, .place = {6240, 1560, 1695, 3855},
                  .back = colours::kLightYellow, .fore = colours::kBlue, .font = ui::msSansSerifBold(12),
                  .visibleAtStart = false, .tabIndex = 1, .multiLine = true, .verticalScrollBar = true},
    ControlLayout{.name = "Image2", .kind = Kind::Picture, .place = {240, 2280, 5550, 4320},
                  .picture = ":/assets/pi_digits.png"},
    ControlLayout{.name = "Label3", .kind = Kind::Label, .caption = "Время выполнения вычислений",
                  .place = {6000, 5520, 1935, 495}, .back = colours::kLightOrange, .font = ui::msSansSerifBold(8.25),
                  .visibleAtStart = false, .tabIndex = 9, .align = Align::Centre},
    ControlLayout{.name = "time1", .kind = Kind::TextBox, .place = {6240, 6000, 1455, 495},
                  .font = ui::msSansSerifBold(13.5), .visibleAtStart = false, .tabIndex = 8, .align = Align::Centre},
    calculators::fullWidthReturn("Command4", 7),
    calculators::resetButton("Command2", 3),
    calculators::narrowReturn("Command3", 6),
};

constexpr ui::WindowLayout kLayout{
    .className = app::kPerfectSearch,
    .caption = "Нахождение совершенных чисел на заданном интервале",
    .controls = kControls,
};

}  // namespace

// Returns the static table itself, not a copy, because controls go on pointing into it.
const ui::WindowLayout& perfectSearchLayout() { return kLayout; }

}  // namespace perfect
