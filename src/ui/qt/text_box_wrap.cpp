#include "ui/qt/text_box_wrap.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>

namespace ui::qt {
namespace {

bool endsRun(QChar character) {
  return character == u' ' || character == u'\t' || character == u'\n' || character == u'\r' ||
         character == QChar::ParagraphSeparator || character == QChar::LineSeparator;
}

bool holdsLongRun(const QString& text) {
  qsizetype run = 0;
  for (const QChar character : text) {
    run = endsRun(character) ? 0 : run + 1;
    if (run > kLongestRunWrappedAtBlanks) return true;
  }
  return false;
}

QTextOption::WrapMode wrapModeFor(const QString& text) {
  return holdsLongRun(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

void applyWrapMode(QPlainTextEdit& box, QTextOption::WrapMode mode) {
  if (box.wordWrapMode() != mode) box.setWordWrapMode(mode);
}

}  // namespace

void wrapLikeTextBox(QPlainTextEdit& box) {
  box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  applyWrapMode(box, wrapModeFor(box.document()->toRawText()));
  // The document reports a change before it lays the new text out, so a long
  // run switches to breaking anywhere at once. Going back waits for the event
  // loop: a text set as a whole is first emptied, and wrapping the empty box
  // at blanks would lay the new text out that way before the check saw it.
  auto* recheck = new QTimer(&box);
  recheck->setSingleShot(true);
  recheck->setInterval(0);
  QObject::connect(recheck, &QTimer::timeout, &box,
                   [&box] { applyWrapMode(box, wrapModeFor(box.document()->toRawText())); });
  QObject::connect(box.document(), &QTextDocument::contentsChange, &box, [&box, recheck](int, int, int) {
    if (wrapModeFor(box.document()->toRawText()) == QTextOption::WrapAnywhere) {
      applyWrapMode(box, QTextOption::WrapAnywhere);
    } else {
      recheck->start();
    }
  });
}

void setWrappedText(QPlainTextEdit& box, const QString& text) {
  // Only ever towards breaking anywhere before the text is set: wrapping at
  // blanks now would lay the old text out again that way, long runs and all.
  if (wrapModeFor(text) == QTextOption::WrapAnywhere) applyWrapMode(box, QTextOption::WrapAnywhere);
  box.setPlainText(text);
}

QString textBoxText(const QPlainTextEdit& box) {
  QString text = box.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  return text;
}

}  // namespace ui::qt
