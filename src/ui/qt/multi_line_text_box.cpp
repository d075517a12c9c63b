/*
 * Lets pasted or dropped data reach QPlainTextEdit only when it holds text.
 */
#include "ui/qt/multi_line_text_box.h"

#include <QMimeData>

namespace ui::qt {
namespace {

bool holdsText(const QMimeData* source) { return source != nullptr && source->hasText(); }

}  // namespace

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData* source) const {
  // The text test comes first, so the base class gets no null source.
  return holdsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
  if (holdsText(source)) QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace ui::qt
