#include "ui/qt/input_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <utility>
#include <vector>

namespace ui::qt {
namespace {

int runningHandlers = 0;
bool dropping = false;
std::vector<std::function<void()>> closesWaiting;

bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

// While a handler runs or pending input is being dropped, no window may be
// closed or destroyed.
bool handlerRunning() { return runningHandlers > 0 || dropping; }

class InputDropper final : public QObject {
 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override { return isUserInput(event->type()); }
};

void runWaitingCloses() {
  std::vector<std::function<void()>> closes;
  closes.swap(closesWaiting);
  for (std::function<void()>& close : closes) closeWhenIdle(std::move(close));
}

// From the event loop, not from inside the button whose handler just ended.
void runWaitingClosesSoon() {
  static QPointer<QTimer> timer;
  if (timer == nullptr) {
    timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [] { runWaitingCloses(); });
  }
  timer->start();
}

}  // namespace

HandlerRun::HandlerRun() { ++runningHandlers; }

HandlerRun::~HandlerRun() {
  if (--runningHandlers > 0) return;
  dropPendingInput();
  if (!closesWaiting.empty()) runWaitingClosesSoon();
}

void dropPendingInput() {
  if (dropping || QCoreApplication::instance() == nullptr) return;
  dropping = true;
  InputDropper dropper;
  QCoreApplication::instance()->installEventFilter(&dropper);
  // Until nothing is left waiting; a stream of new events cannot hold the
  // program here for longer than this.
  constexpr int kLongestMilliseconds = 100;
  QCoreApplication::processEvents(QEventLoop::AllEvents, kLongestMilliseconds);
  QCoreApplication::instance()->removeEventFilter(&dropper);
  dropping = false;
}

void closeWhenIdle(std::function<void()> close) {
  if (handlerRunning()) {
    closesWaiting.push_back(std::move(close));
    return;
  }
  close();
}

}  // namespace ui::qt
