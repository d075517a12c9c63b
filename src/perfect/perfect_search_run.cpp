// "Пуск": the search run, from the typed bound to the elapsed seconds.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numeric/number_text.h"
#include "numeric/perfect_search.h"
#include "perfect/elapsed_time.h"
#include "perfect/perfect_search_window.h"
#include "ui/platform.h"

namespace perfect {

void PerfectSearchWindow::run() {
  ui::Clock& clock = services().clock;
  startTime_ = clock.timeOfDay();
  startSteady_ = clock.steadyMilliseconds();

  const double bound = numeric::numberFromText(control("Text1").text());
  if (control("Text1").text().empty()) return;

  // A bound too large to count exactly is refused before anything shows.
  const std::optional<std::vector<std::int64_t>> found = numeric::perfectNumbersUpTo(bound);
  if (!found) return;
  if (!found->empty()) {
    // Each result after two blanks, behind whatever the box already holds.
    std::string results = control("Text2").text();
    for (const std::int64_t perfect : *found) {
      results += ' ';
      results += numeric::numberToText(perfect);
    }
    control("Text2").setText(std::move(results));
  }

  control("Text2").setVisible(true);
  control("Command2").setVisible(true);
  control("Label2").setVisible(true);
  control("Command3").setVisible(true);
  control("Command4").setVisible(false);
  surface().clear();
  endTime_ = clock.timeOfDay();
  endSteady_ = clock.steadyMilliseconds();

  services().messages.show(ui::kCompletionMessage);

  control("Label3").setVisible(true);
  control("time1").setVisible(true);
  const std::int64_t seconds = elapsedSeconds(startTime_, endTime_, endSteady_ - startSteady_);
  control("time1").setText(numeric::numberToText(seconds) + " сек");
}

}  // namespace perfect
