#pragma once

namespace ui::qt {

// Installs Qt's own Russian texts (the text boxes' context menus, the
// buttons of standard dialogs), so that nothing the toolkit shows is in
// English. Without Qt's translation files the toolkit stays in English.
void loadToolkitTranslation();

}  // namespace ui::qt
