/*
 * Keeps a control's visibility and text, and tells the owning window when a handler changes them.
 */
#include "ui/control.h"

#include <utility>

#include "ui/window.h"

namespace ui {

Control::Control(const ControlLayout& definition, Window& owner)
    : definition_(&definition), owner_(&owner), visible_(definition.visibleAtStart), text_(definition.caption) {}

void Control::setVisible(bool visible) {
  // Setting the same visibility again sends no notice, whereas setText sends one even for an
  // unchanged text.
  if (visible_ == visible) return;
  visible_ = visible;
  owner_->notifyVisibility(*this);
}

void Control::setText(std::string text) {
  text_ = std::move(text);
  owner_->notifyText(*this);
}

void Control::restoreCaption() { setText(std::string(definition_->caption)); }

}  // namespace ui
