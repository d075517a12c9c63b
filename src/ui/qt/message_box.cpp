#include "ui/qt/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace ui::qt {

void QtMessageBox::show(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon,
                  QString::fromUtf8(kApplicationTitle.data(), static_cast<qsizetype>(kApplicationTitle.size())),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

}  // namespace ui::qt
