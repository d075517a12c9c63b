#include "perfect/perfect_check_window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "app/navigation.h"
#include "numeric/next_divisor.h"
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
    // n is at least 2 here, so it has a nearest whole; every i with
    // i <= n / 2 is tried, and n / 2 is exact.
    sum = drawRunningSums(numeric::toInt32HalfEven(n).value_or(0), static_cast<std::int64_t>(std::floor(bound)));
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

std::int64_t PerfectCheckWindow::drawRunningSums(std::int32_t whole, std::int64_t lastStep) {
  // Each step i adds i to the sum when it divides the number, draws the sum
  // and clears the surface when the sum is a multiple of 30. Between two
  // divisors the sum stays as it is, so the steps there are drawn as one run;
  // runs are cut so that the screen keeps up while the divisors are sought.
  constexpr std::int64_t kLongestRun = std::int64_t{1} << 18;
  std::int64_t sum = 0;  // in 64 bits: 551350800's passes 2^31 at its last step
  std::int64_t step = 1;
  while (step <= lastStep) {
    const std::int64_t runEnd = std::min(lastStep, step + kLongestRun - 1);
    const std::int64_t divisor = numeric::nextDivisor(whole, step, runEnd);
    if (divisor == 0) {
      drawSteps(sum, runEnd - step + 1);
      step = runEnd + 1;
    } else {
      drawSteps(sum, divisor - step);
      sum += divisor;
      drawSteps(sum, 1);
      step = divisor + 1;
    }
  }
  return sum;
}

void PerfectCheckWindow::drawSteps(std::int64_t sum, std::int64_t steps) {
  if (steps <= 0) return;
  if (sum % 30 == 0) {
    // Each step draws the sum and clears it again at once: however many
    // steps there are, they leave what one leaves.
    surface().drawNumber(sum);
    surface().clear();
  } else {
    surface().drawNumber(sum, steps);
  }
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
