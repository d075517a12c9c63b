#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ui/window.h"

namespace ui::qt {

class SurfaceView;

// Renders one window of the model with Qt widgets and keeps them in step
// with it. Every widget's objectName is its control's name; clicks and typed
// text go back to the model, which never reads a widget.
class WindowView final : public QWidget, public ui::WindowObserver {
 public:
  // closed runs when the user closes the window through its frame.
  WindowView(ui::Window& window, std::function<void()> closed);
  ~WindowView() override;
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  [[nodiscard]] ui::Window& model() { return *window_; }
  [[nodiscard]] QWidget* widget(std::string_view controlName) const;
  [[nodiscard]] SurfaceView* surfaceView() const { return surface_; }
  // Stops listening to the model, which is about to go.
  void detach();

  void visibilityChanged(const ui::Control& control) override;
  void textChanged(const ui::Control& control) override;
  void shownChanged(const ui::Window& window) override;
  void focusRequested(const ui::Control& control) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build();
  QWidget* makeControl(ui::Control& control);
  void setTabOrder();
  void focusFirstControl();

  ui::Window* window_;
  std::function<void()> closed_;
  std::map<std::string, QWidget*, std::less<>> widgets_;
  SurfaceView* surface_ = nullptr;
  bool shownBefore_ = false;
  bool updating_ = false;  // the model is writing a widget: not the user typing
};

}  // namespace ui::qt
