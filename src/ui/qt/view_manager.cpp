/*
 * Keeps one WindowView per window, keyed by class name, by observing the registry. The map holds
 * raw pointers that the manager itself deletes, at once in the destructor and deferred on a
 * discard.
 */
#include "ui/qt/view_manager.h"

#include <utility>

#include "ui/qt/window_view.h"

namespace ui::qt {

ViewManager::ViewManager(ui::Windows& windows, ClosedThroughFrame closed)
    : windows_(&windows), closed_(std::move(closed)) {
  windows_->setObserver(this);
}

ViewManager::~ViewManager() {
  // Unregistered first, so no notification arrives while the views are being deleted.
  windows_->setObserver(nullptr);
  for (const auto& [name, view] : views_) {
    view->detach();
    delete view;
  }
}

void ViewManager::windowMade(ui::Window& window) {
  const std::string_view className = window.className();
  // className is captured as a view, so its characters must outlive this callback.
  auto* view = new WindowView(window, [this, className] {
    if (closed_) closed_(className);
  });
  views_[std::string(className)] = view;
}

void ViewManager::windowDiscarded(ui::Window& window) {
  const auto found = views_.find(window.className());
  if (found == views_.end()) return;
  WindowView* view = found->second;
  views_.erase(found);
  view->detach();
  view->hide();
  view->deleteLater();  // it may be handling its own close event
}

WindowView* ViewManager::view(std::string_view className) const {
  const auto found = views_.find(className);
  return found == views_.end() ? nullptr : found->second;
}

}  // namespace ui::qt
