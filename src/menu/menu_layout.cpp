/*
 * Describes the main menu as constant data: one row per control, gathered into a layout that the
 * window's constructor hands to its base class. The rows also set the state the lock starts in,
 * since the handlers only switch visibility, captions and focus from there. At the start Label1,
 * Text1, Command4 and Label2 show; the calculator entries, Image1, Command5 and Command6 wait
 * hidden until a login succeeds or fails.
 */
#include <array>

#include "app/window_names.h"
#include "menu/menu_window.h"

namespace menu {
namespace {

using ui::Align;
using ui::ControlLayout;
using ui::Font;
using ui::Kind;
namespace colours = ui::colours;

// The names are the keys by which the handlers find the controls, so renaming a row means changing
// the strings there too. Some places overlap on purpose of the states: Command6 shares the 1680
// row with Text1 and Command4, so it may show only while those two are hidden. The tab numbers run
// from 0 to 9 without repeats and don't follow the row order: Command7 has 9, after Command5 with
// 8. Text1 uses a symbol font, which draws typed letters as signs.
constexpr std::array kControls{
    ControlLayout{.name = "Image1", .kind = Kind::Picture, .place = {480, 0, 6810, 2970}, .visibleAtStart = false,
                  .picture = ":/assets/menu_digits.png"},
    ControlLayout{.name = "Label1", .kind = Kind::Label, .caption = "Введите пароль", .place = {1920, 1320, 3375, 375},
                  .back = colours::kLightOrange, .fore = colours::kBlue, .font = ui::msSansSerifBold(13.5),
                  .tabIndex = 6, .align = Align::Centre},
    ControlLayout{.name = "Text1", .kind = Kind::TextBox, .place = {600, 1680, 3015, 855},
                  .back = colours::kLightOrange, .fore = colours::kBlue,
                  .font = Font{.family = "Wingdings 3", .points = 14.25, .bold = true, .symbol = true}, .tabIndex = 3,
                  .align = Align::Centre},
    ControlLayout{.name = "Command6", .kind = Kind::Button, .caption = "Повторить ввод",
                  .place = {1920, 1680, 3375, 855}, .back = colours::kLightOrange, .font = ui::msSansSerifBold(18),
                  .visibleAtStart = false, .tabIndex = 5},
    ControlLayout{.name = "Command4", .kind = Kind::Button, .caption = "Вход", .place = {4080, 1680, 2415, 855},
                  .back = colours::kLightOrange, .font = ui::msSansSerifBold(18), .tabIndex = 4},
    ControlLayout{.name = "Command1", .kind = Kind::Button,
                  .caption = "Программа для нахождения совершенных чисел на заданном интервале",
                  .place = {480, 2880, 6855, 855}, .back = colours::kLightOrange, .font = ui::msSansSerifBold(13.5),
                  .visibleAtStart = false, .tabIndex = 0},
    ControlLayout{.name = "Command2", .kind = Kind::Button, .caption = "Программа для проверки чисел на совершенность",
                  .place = {480, 3840, 6855, 855}, .back = colours::kLightOrange, .font = ui::msSansSerifBold(13.5),
                  .visibleAtStart = false, .tabIndex = 1},
    ControlLayout{.name = "Command3", .kind = Kind::Button,
                  .caption = "Программа для проверки чисел на дружественность", .place = {480, 4920, 6855, 855},
                  .back = colours::kLightOrange, .font = ui::msSansSerifBold(13.5), .visibleAtStart = false,
                  .tabIndex = 2},
    ControlLayout{.name = "Command7", .kind = Kind::Button,
                  .caption = "Программа для нахождения дружественных чисел на заданном интервале",
                  .place = {480, 6000, 6855, 855}, .back = colours::kLightOrange, .font = ui::msSansSerifBold(13.5),
                  .visibleAtStart = false, .tabIndex = 9},
    ControlLayout{.name = "Command5", .kind = Kind::Button, .caption = "Заблокировать",
                  .place = {6360, 6960, 1575, 375}, .back = colours::kLightGreen,
                  .font = Font{.family = "Arial", .points = 8.25, .bold = true},
                  .visibleAtStart = false, .tabIndex = 8},
    ControlLayout{.name = "Label2", .kind = Kind::Label, .caption = "Теория чисел, 2026", .place = {0, 7080, 2415, 255},
                  .back = colours::kYellow, .fore = colours::kDarkGreen,
                  .font = Font{.family = "MS Sans Serif", .points = 9.75, .bold = true, .italic = true}, .tabIndex = 7},
};

// The class name is the shared constant from the window names, not a literal.
constexpr ui::WindowLayout kLayout{
    .className = app::kMenu,
    .caption = "Главное меню",
    .font = Font{.family = "Arial", .points = 8.25},
    .controls = kControls,
};

}  // namespace

// The layout has static storage, so the reference stays valid for the whole run.
const ui::WindowLayout& menuLayout() { return kLayout; }

}  // namespace menu
