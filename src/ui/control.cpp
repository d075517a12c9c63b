#include "ui/control.h"

#include <utility>

#include "ui/window.h"

namespace ui {

Control::Control(const ControlSpec& spec, Window& owner)
    : spec_(&spec), owner_(&owner), visible_(spec.visibleAtStart), text_(spec.caption) {}

void Control::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  owner_->notifyVisibility(*this);
}

void Control::setText(std::string text) {
  text_ = std::move(text);
  owner_->notifyText(*this);
}

void Control::restoreCaption() { setText(std::string(spec_->caption)); }

}  // namespace ui
