#pragma once

#include <memory>

class QApplication;

namespace ui::qt {

// The Qt application of the program, set up with the program's style,
// fonts, icon and the toolkit's Russian texts. Closing the last window does
// not end it: the program says when it ends.
class Toolkit {
 public:
  Toolkit(int& argc, char** argv);
  ~Toolkit();
  Toolkit(const Toolkit&) = delete;
  Toolkit& operator=(const Toolkit&) = delete;

  // Runs the event loop until quit(); returns the exit code.
  int run();
  static void quit();

 private:
  std::unique_ptr<QApplication> application_;
};

// What every Qt application of the program sets up: the style, the fonts,
// the icon and the toolkit's translation. Call once the application object
// exists (tests and benchmarks that make their own).
void setUpToolkit();

}  // namespace ui::qt
