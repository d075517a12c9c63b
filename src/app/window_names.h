/*
 * Names the window classes; the registry finds a window by comparing these strings, so they must
 * differ.
 */
#pragma once

#include <array>
#include <string_view>

namespace app {

inline constexpr std::string_view kMenu = "menu";
inline constexpr std::string_view kPerfectSearch = "Form1";
inline constexpr std::string_view kPerfectCheck = "Form2";
inline constexpr std::string_view kAmicableCheck = "Form3";
inline constexpr std::string_view kAmicableSearch = "Form4";

// Leaves out the menu, because returnToMenu hides everything listed here.
inline constexpr std::array<std::string_view, 4> kCalculators{kPerfectSearch, kPerfectCheck, kAmicableCheck,
                                                              kAmicableSearch};

}  // namespace app
