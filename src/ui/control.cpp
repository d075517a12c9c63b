/*
 * Stores a control's new state first and then notifies the owning window.
 */
#include "ui/control.h"

#include <utility>

#include "ui/window.h"

namespace ui {

Control::Control(const ControlLayout& layout, Window& owner)
    : layout_(&layout), owner_(&owner), visible_(layout.visibleAtStart), text_(layout.caption) {}

void Control::setVisible(bool visible) {
  // An unchanged visibility is not reported, whereas setText notifies even for an equal text.
  if (visible_ == visible) return;
  visible_ = visible;
  owner_->notifyVisibility(*this);
}

void Control::setText(std::string text) {
  text_ = std::move(text);
  owner_->notifyText(*this);
}

void Control::restoreCaption() { setText(std::string(layout_->caption)); }

}  // namespace ui
