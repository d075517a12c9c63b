#include "ui/qt/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <cmath>

namespace ui::qt {
namespace {

// The program's own symbol font, used where the machine lacks the named one.
const QString kSymbolFallback = QStringLiteral("Lock Symbols");
// Metric-compatible with the Windows sans-serif families.
const QString kSansFallback = QStringLiteral("Liberation Sans");

}  // namespace

void loadProgramFonts() { QFontDatabase::addApplicationFont(QStringLiteral(":/assets/lock_symbols.ttf")); }

QFont toQFont(const ui::Font& font) {
  QFont result;
  const QString family = QString::fromUtf8(font.family.data(), static_cast<qsizetype>(font.family.size()));
  const QStringList families = font.symbol ? QStringList{family, kSymbolFallback}
                                           : QStringList{family, kSansFallback, QStringLiteral("DejaVu Sans")};
  result.setFamilies(families);
  result.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
  result.setBold(font.bold);
  result.setItalic(font.italic);
  // The drawn glyph stands for the code: no fallback to a font with letters.
  if (font.symbol) result.setStyleStrategy(QFont::NoFontMerging);
  return result;
}

int toPixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / ui::kTwipsPerPixel));
}

}  // namespace ui::qt
