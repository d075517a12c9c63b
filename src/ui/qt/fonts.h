#pragma once

#include <QFont>

#include "ui/window_layout.h"

namespace ui::qt {

// Loads the program's own fonts from its resources. Call once, after the
// application object exists.
void loadProgramFonts();

// The Qt font for a font of a window's table: the named family where the
// machine has it, else a metric-compatible free family; the size in pixels
// at 96 pixels to the inch, so that it keeps its size against the twips.
QFont toQFont(const ui::Font& font);

// Logical pixels for a length in twips.
int toPixels(int twips);

}  // namespace ui::qt
