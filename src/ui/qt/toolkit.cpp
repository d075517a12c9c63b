/*
 * Owns the QApplication and applies the common look as soon as it exists.
 */
#include "ui/qt/toolkit.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "ui/qt/fonts.h"
#include "ui/qt/translation.h"

namespace ui::qt {

void setUpToolkit() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  loadProgramFonts();
  loadToolkitTranslation();
  QIcon icon;
  icon.addFile(QStringLiteral(":/assets/app_icon_16.png"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/assets/app_icon_32.png"), QSize(32, 32));
  QApplication::setWindowIcon(icon);
}

// argc is taken by reference because QApplication keeps that reference, so the caller's variable
// must outlive it.
Toolkit::Toolkit(int& argc, char** argv) : application_(std::make_unique<QApplication>(argc, argv)) {
  setUpToolkit();
  QApplication::setQuitOnLastWindowClosed(false);
}

// Defaulted here, where QApplication is a complete type, as unique_ptr's deleter needs.
Toolkit::~Toolkit() = default;

int Toolkit::run() { return QApplication::exec(); }

void Toolkit::quit() { QCoreApplication::quit(); }

}  // namespace ui::qt
