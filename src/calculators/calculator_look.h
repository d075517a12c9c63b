#pragma once

#include <string_view>

#include "ui/window_layout.h"

// What the four calculator windows share: the font of their controls, their
// input boxes, their "Пуск" button and the bottom row of return and reset
// buttons.
namespace calculators {

inline constexpr int kBottomRowTop = 6600;
inline constexpr int kBottomRowHeight = 735;

// The full-width return button "Меню", visible in the opening look.
inline constexpr ui::ControlLayout fullWidthReturn(std::string_view name, int tabIndex) {
  return ui::ControlLayout{.name = name, .kind = ui::Kind::Button, .caption = "Меню",
                           .place = {0, kBottomRowTop, 7935, kBottomRowHeight}, .back = ui::colours::kLightYellow,
                           .font = ui::msSansSerifBold(18), .tabIndex = tabIndex};
}

// The reset button "Обновить", shown once a calculation ends.
inline constexpr ui::ControlLayout resetButton(std::string_view name, int tabIndex, bool cancel = false) {
  return ui::ControlLayout{.name = name, .kind = ui::Kind::Button, .caption = "Обновить",
                           .place = {0, kBottomRowTop, 5055, kBottomRowHeight}, .back = ui::colours::kGreen,
                           .font = ui::msSansSerifBold(18), .visibleAtStart = false, .tabIndex = tabIndex,
                           .cancel = cancel};
}

inline constexpr std::string_view kNarrowReturnCaption = "МЕНЮ";

// The narrow return button beside the reset button.
inline constexpr ui::ControlLayout narrowReturn(std::string_view name, int tabIndex, int width = 2895,
                                              std::string_view caption = kNarrowReturnCaption) {
  return ui::ControlLayout{.name = name, .kind = ui::Kind::Button, .caption = caption,
                           .place = {5040, kBottomRowTop, width, kBottomRowHeight}, .back = ui::colours::kLightYellow,
                           .font = ui::msSansSerifBold(18), .visibleAtStart = false, .tabIndex = tabIndex};
}

// The green "Пуск" button that starts a calculation.
inline constexpr ui::ControlLayout startButton(std::string_view name, ui::Place place, int tabIndex) {
  return ui::ControlLayout{.name = name, .kind = ui::Kind::Button, .caption = "Пуск", .place = place,
                           .back = ui::colours::kGreen, .font = ui::msSansSerifBold(18), .tabIndex = tabIndex};
}

// An input box: light yellow, blue bold 18-point text, empty at start.
inline constexpr ui::ControlLayout inputBox(std::string_view name, ui::Place place, int tabIndex,
                                          bool multiLine = false) {
  return ui::ControlLayout{.name = name, .kind = ui::Kind::TextBox, .place = place, .back = ui::colours::kLightYellow,
                           .fore = ui::colours::kBlue, .font = ui::msSansSerifBold(18), .tabIndex = tabIndex,
                           .multiLine = multiLine};
}

}  // namespace calculators
