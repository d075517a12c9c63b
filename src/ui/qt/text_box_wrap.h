#pragma once

#include <QString>

class QPlainTextEdit;

namespace ui::qt {

// A multi-line text box wraps its lines at blanks and breaks only a word too
// long for a whole line. Qt's layout in that mode scans the rest of an
// unbroken word again for every line it breaks, so its time grows with the
// square of the word's length: a pasted megabyte without a blank would freeze
// the window for minutes. While the box holds a run of more than this many
// characters without a blank or line break, it breaks lines anywhere, which
// lays such a run out in linear time and breaks it the same way; as soon as
// no such run is left, it wraps at blanks again.
inline constexpr qsizetype kLongestRunWrappedAtBlanks = 1000;

// Wraps the box like a text box and keeps its wrapping fit for whatever the
// user types, pastes, drops, deletes, undoes or redoes.
void wrapLikeTextBox(QPlainTextEdit& box);

// Sets the box's whole text, choosing its wrapping before the text is laid out.
void setWrappedText(QPlainTextEdit& box, const QString& text);

// The box's text as the user sees it: each line break the box made (from a
// line feed, a carriage return or both) as one "\n", every other character as
// it was typed or pasted, no-break spaces included.
QString textBoxText(const QPlainTextEdit& box);

}  // namespace ui::qt
