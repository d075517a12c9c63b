#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ui {

// Twips per logical pixel: 1440 twips to the inch at 96 pixels to the inch.
inline constexpr int kTwipsPerPixel = 15;

enum class Kind { Button, TextBox, Label, Picture };
enum class Align { Left, Centre };

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

// Colours that the windows use by name.
namespace colours {
inline constexpr Colour kLightGreen{128, 255, 128};
inline constexpr Colour kLightOrange{255, 192, 128};
inline constexpr Colour kLightYellow{255, 255, 192};
inline constexpr Colour kGreen{0, 255, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kDarkGreen{0, 128, 0};
}  // namespace colours

// Left, top, width and height in twips.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Font {
  std::string_view family;
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool symbol = false;  // a symbol character set: glyphs stand for codes, not letters
};

// The font of most of the program's captions: bold "MS Sans Serif".
constexpr Font msSansSerifBold(double points) {
  return Font{.family = "MS Sans Serif", .points = points, .bold = true};
}

// One row of a window's control table. Fields left out keep the toolkit's
// defaults: no colour means the system colour for that kind of control, no
// font means the window's font.
struct ControlLayout {
  std::string_view name;
  Kind kind = Kind::Label;
  std::string_view caption{};  // a button's or label's caption
  Place place{};
  std::optional<Colour> back{};
  std::optional<Colour> fore{};
  std::optional<Font> font{};
  bool visibleAtStart = true;
  int tabIndex = -1;  // place in the tab order; labels have one but take no focus
  Align align = Align::Left;
  bool multiLine = false;
  bool verticalScrollBar = false;
  bool border = false;           // picture frames; text boxes always have one
  std::string_view picture{};    // resource path of a picture frame's bitmap
  bool cancel = false;           // Esc clicks it while it is visible
};

struct WindowLayout {
  std::string_view className;
  std::string_view caption;
  Colour back = colours::kLightGreen;
  std::optional<Font> font{};  // no font: the toolkit's default font
  std::span<const ControlLayout> controls;
  int clientWidth = 7890;   // twips
  int clientHeight = 7290;  // twips
};

}  // namespace ui
