#include "amicable/amicable_check_window.h"

#include <cstdint>
#include <optional>

#include "app/navigation.h"
#include "numeric/number_text.h"
#include "numeric/typed_divisor_sum.h"

namespace amicable {

AmicableCheckWindow::AmicableCheckWindow(ui::Services& services) : ui::Window(amicableCheckLayout(), services) {
  onClick("Command1", [this] { check(); });
  onClick("Command2", [this] { reset(); });
  onClick("Command3", [this] { narrowReturn(); });
  onClick("Command4", [this] { fullWidthReturn(); });
}

void AmicableCheckWindow::check() {
  if (control("Text1").text().empty()) return;
  const double a = numeric::numberFromText(control("Text1").text());
  const double b = numeric::numberFromText(control("Text2").text());
  // A number beyond the 32-bit range of the divisibility test changes
  // nothing; decided before the first sum, so no time goes on the other one.
  if (!numeric::isCalculable(a) || !numeric::isCalculable(b)) return;
  const std::optional<std::int64_t> sumOfA = numeric::typedProperDivisorSum(a);
  const std::optional<std::int64_t> sumOfB = numeric::typedProperDivisorSum(b);
  if (!sumOfA || !sumOfB) return;  // not after the test above
  // Both comparisons on the numbers as read, so a fractional one never matches.
  const bool bMatches = numeric::equalsWhole(b, *sumOfA);
  const bool aMatches = numeric::equalsWhole(a, *sumOfB);
  if (bMatches && aMatches) {
    control("Image1").setVisible(true);
  } else {
    control("Image2").setVisible(true);
  }
  control("Command4").setVisible(false);
  control("Command3").setVisible(true);
  control("Command2").setVisible(true);
}

void AmicableCheckWindow::backToOpening() {
  control("Command4").setVisible(true);
  control("Command3").setVisible(false);
  control("Command2").setVisible(false);
  surface().clear();
  control("Text1").setText("");
  control("Text2").setText("");
  control("Image1").setVisible(false);
  control("Image2").setVisible(false);
}

void AmicableCheckWindow::reset() {
  backToOpening();
  focus("Text1");
}

void AmicableCheckWindow::narrowReturn() {
  backToOpening();
  // The window keeps this focus while hidden and has it when shown again.
  focus("Text1");
  app::returnToMenu(services().windows);
}

void AmicableCheckWindow::fullWidthReturn() { app::returnToMenu(services().windows); }

}  // namespace amicable
