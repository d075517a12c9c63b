#pragma once

#include <string>
#include <string_view>

#include "ui/window_layout.h"

namespace ui {

class Window;

// A named control of one window and the state that handlers change: its
// visibility and its text (a text box's text, a label's or button's caption).
class Control {
 public:
  Control(const ControlLayout& layout, Window& owner);

  [[nodiscard]] const ControlLayout& layout() const { return *layout_; }
  [[nodiscard]] std::string_view name() const { return layout_->name; }
  [[nodiscard]] Kind kind() const { return layout_->kind; }

  [[nodiscard]] bool visible() const { return visible_; }
  void setVisible(bool visible);

  [[nodiscard]] const std::string& text() const { return text_; }
  // A handler sets the text: the view is told.
  void setText(std::string text);
  // The user typed: the view already shows the text, so it is not told.
  void typedText(std::string text) { text_ = std::move(text); }

  // A label's or button's caption back to the one its table gives.
  void restoreCaption();

 private:
  const ControlLayout* layout_;
  Window* owner_;
  bool visible_;
  std::string text_;
};

}  // namespace ui
