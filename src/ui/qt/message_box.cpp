#include "ui/qt/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "ui/qt/input_guard.h"

namespace ui::qt {

void QtMessageBox::show(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon,
                  QString::fromUtf8(kApplicationTitle.data(), static_cast<qsizetype>(kApplicationTitle.size())),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok,
                  QApplication::activeWindow());
  // A plain OK, without the icon that some styles put on dialog buttons.
  if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setIcon(QIcon());
  // What the user typed during the search is not an answer to the box.
  dropPendingInput();
  box.exec();
}

}  // namespace ui::qt
