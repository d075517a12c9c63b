#pragma once

namespace ui::qt {

// Starts the program on the window system: the main menu in its locked look,
// then the event loop. Returns the exit code.
int runProgram(int argc, char** argv);

// What every Qt application of the program sets up: the style, the fonts and
// the icon. Call once the application object exists.
void setUpToolkit();

}  // namespace ui::qt
