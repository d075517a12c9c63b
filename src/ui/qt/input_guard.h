#pragma once

#include <functional>

namespace ui::qt {

// A handler runs to its end before the program takes the next click or key.
// What the user clicks or types meanwhile waits in the window system's queue
// and would otherwise be delivered once the handler ends, to whatever then
// stands at that place or has the focus: a click on "Меню" made during a
// long check would land on the "Обновить" that the check put there. Such
// input is dropped instead. Window-system events (paints, moves, close
// requests) still go through.

// Marks the run of one handler, which may start further ones. When the
// outermost run ends, the input made during it is dropped.
class HandlerRun {
 public:
  HandlerRun();
  ~HandlerRun();
  HandlerRun(const HandlerRun&) = delete;
  HandlerRun& operator=(const HandlerRun&) = delete;
};

// Handles every event that is waiting, but drops clicks, keys, wheel turns,
// touches, drops and context-menu requests: they were made while the program
// was busy. A modal box calls it before it opens, so a key pressed during a
// search does not dismiss the box at once.
void dropPendingInput();

// Runs `close` once no handler runs: at once if none does, else after the
// outermost one has ended and its input has been dropped.
void closeWhenIdle(std::function<void()> close);

}  // namespace ui::qt
