// The search run of "Пуск": read the bound, list the hits, reveal the
// results, then say that the search is over.
#include <optional>
#include <string>

#include "amicable/amicable_search_window.h"
#include "numeric/amicable_search.h"
#include "numeric/number_text.h"
#include "ui/platform.h"

namespace amicable {
namespace {

// One hit as the results box lists it, with no line break: each number after
// two blanks, then seven blanks after a k below 100 and five after a larger
// one (100 is never a hit).
std::string entryText(const numeric::AmicableHit& hit) {
  std::string entry(1, ' ');
  entry += numeric::numberToText(hit.k);
  entry += ' ';
  entry += numeric::numberToText(hit.partner);
  entry.append(hit.k < 100 ? 7 : 5, ' ');
  return entry;
}

}  // namespace

void AmicableSearchWindow::run() {
  if (!control("Text1").text().empty()) {
    const std::optional<std::int32_t> bound =
        numeric::amicableSearchBound(numeric::numberFromText(control("Text1").text()));
    if (!bound) return;  // beyond the 32-bit range: the click changes nothing

    for (const numeric::AmicableHit& hit : numeric::amicableHits(*bound)) {
      control("Text2").setText(control("Text2").text() + entryText(hit));
    }

    control("Text2").setVisible(true);
    control("Label2").setVisible(true);
    control("Command4").setVisible(false);
    control("Command2").setVisible(true);
    control("Command3").setVisible(true);
  }
  if (!control("Text1").text().empty()) services().messages.show(ui::kCompletionMessage);
}

}  // namespace amicable
