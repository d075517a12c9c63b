#include "perfect/perfect_check_window.h"

#include <cstdint>
#include <optional>

#include "app/navigation.h"
#include "numeric/number_text.h"
#include "numeric/typed_divisor_sum.h"
#include "numeric/whole.h"

namespace perfect {

PerfectCheckWindow::PerfectCheckWindow(ui::Services& services) : ui::Window(perfectCheckLayout(), services) {
  onClick("Commandp", [this] { check(); });
  onClick("Command2", [this] { reset(); });
  onClick("Command3", [this] { narrowReturn(); });
  onClick("Command1", [this] { fullWidthReturn(); });
}

void PerfectCheckWindow::check() {
  if (control("Text1").text().empty()) return;
  const double n = numeric::numberFromText(control("Text1").text());
  // A number whose nearest whole lies beyond the 32-bit range of the
  // divisibility test changes nothing: nothing is drawn or shown.
  if (!numeric::isCalculable(n)) return;

  const double bound = n / 2;
  std::int64_t sum = 0;
  if (bound >= 1) {
    // Each step draws its sum, so the divisors are tried here one at a time.
    // The sum is held in 64 bits: for some numbers near 2^31 it passes 2^31
    // in the last steps (551350800's reaches 2261719152).
    const std::int32_t whole = numeric::toInt32HalfEven(n).value_or(0);
    for (std::int64_t i = 1; static_cast<double>(i) <= bound; ++i) {
      if (whole % i == 0) sum += i;
      surface().drawNumber(sum);
      if (sum % 30 == 0) surface().clear();
    }
  }

  if (numeric::equalsWhole(n, sum)) {  // n as typed, not rounded
    control("Image1").setVisible(true);
  } else {
    control("Image2").setVisible(true);
  }
  surface().clear();
  control("Command1").setVisible(false);
  control("Command2").setVisible(true);
  control("Command3").setVisible(true);
}

void PerfectCheckWindow::reset() { backToOpening(); }

void PerfectCheckWindow::narrowReturn() {
  backToOpening();
  app::returnToMenu(services().windows);
}

void PerfectCheckWindow::fullWidthReturn() { app::returnToMenu(services().windows); }

void PerfectCheckWindow::backToOpening() {
  control("Command2").setVisible(false);
  control("Command1").setVisible(true);
  control("Command3").setVisible(false);
  surface().clear();
  control("Text1").setText("");
  control("Image1").setVisible(false);
  control("Image2").setVisible(false);
  // The clicked button is gone: the next number goes into the input box,
  // also when the window is shown again after the narrow return.
  focus("Text1");
}

}  // namespace perfect
