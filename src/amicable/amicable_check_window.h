#pragma once

#include "ui/window.h"

namespace amicable {

// The window's control table.
const ui::WindowLayout& amicableCheckLayout();

// The amicable-pair check: two typed numbers, "Пуск" answers with the tick
// when each equals the proper-divisor sum of the other and with the cross
// otherwise.
class AmicableCheckWindow final : public ui::Window {
 public:
  explicit AmicableCheckWindow(ui::Services& services);

 private:
  void check();
  void reset();
  void narrowReturn();
  void fullWidthReturn();
  // The window back in its opening look with both boxes empty.
  void backToOpening();
};

}  // namespace amicable
