/*
 * Builds a widget for each control of a model window, then carries changes both ways. Model
 * notifications find their widget by control name in widgets_, while clicks, Escape and typed text
 * are passed to the model from Qt signals. The model pointer goes null in detach(), after which
 * the view may live on until Qt deletes it. Closing through the frame is only reported, and only
 * once no handler is running.
 */
#include "ui/qt/window_view.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <algorithm>
#include <limits>
#include <vector>

#include "ui/qt/flat_button.h"
#include "ui/qt/fonts.h"
#include "ui/qt/input_guard.h"
#include "ui/qt/multi_line_text_box.h"
#include "ui/qt/picture_frame.h"
#include "ui/qt/surface_view.h"
#include "ui/qt/text_box_wrap.h"

namespace ui::qt {
namespace {

// The length is passed along because a string_view need not end in a null character.
QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor toQColor(const ui::Colour& colour) { return {colour.red, colour.green, colour.blue}; }

// Labels and pictures are drawn on the window itself, under every button and
// text box, whatever their order in the table.
bool isLightweight(ui::Kind kind) { return kind == ui::Kind::Label || kind == ui::Kind::Picture; }

bool takesFocus(ui::Kind kind) { return kind == ui::Kind::Button || kind == ui::Kind::TextBox; }

// A colour the layout leaves out keeps the value already in the widget's palette.
void setColours(QWidget* widget, const ui::ControlLayout& controlLayout, QPalette::ColorRole backRole,
                QPalette::ColorRole textRole) {
  QPalette palette = widget->palette();
  if (controlLayout.back) palette.setColor(backRole, toQColor(*controlLayout.back));
  if (controlLayout.fore) palette.setColor(textRole, toQColor(*controlLayout.fore));
  widget->setPalette(palette);
}

}  // namespace

WindowView::WindowView(ui::Window& window, std::function<void()> closed)
    : window_(&window), closed_(std::move(closed)) {
  // The widgets must exist before notifications arrive, because the observer methods look them up
  // in widgets_.
  build();
  window_->addObserver(this);
}

WindowView::~WindowView() { detach(); }

// Must run while the model window still exists, since both this view and the surface view's
// destructor unregister from it. A repeated call returns at once, so the destructor may follow an
// explicit detach.
void WindowView::detach() {
  if (window_ == nullptr) return;
  window_->removeObserver(this);
  delete surface_;  // it listens to the model's surface
  surface_ = nullptr;
  window_ = nullptr;
}

void WindowView::build() {
  const ui::WindowLayout& windowLayout = window_->layout();
  setObjectName(toQString(windowLayout.className));
  setWindowTitle(toQString(windowLayout.caption));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, toQColor(windowLayout.back));
  setPalette(palette);
  setAutoFillBackground(true);
  if (windowLayout.font) setFont(toQFont(*windowLayout.font));
  resize(toPixels(windowLayout.clientWidth), toPixels(windowLayout.clientHeight));

  // Qt stacks a later sibling above an earlier one, so labels and pictures are made in the first
  // pass and buttons and text boxes in the second. Within a pass the table's order decides.
  for (const bool lightweight : {true, false}) {
    for (ui::Control& control : window_->controls()) {
      if (isLightweight(control.kind()) != lightweight) continue;
      QWidget* widget = makeControl(control);
      const ui::Place& place = control.layout().place;
      widget->setObjectName(toQString(control.name()));
      widget->setGeometry(toPixels(place.left), toPixels(place.top), toPixels(place.width), toPixels(place.height));
      if (control.layout().font) widget->setFont(toQFont(*control.layout().font));
      widget->setVisible(control.visible());
      widgets_.emplace(std::string(control.name()), widget);
    }
  }
  // Needs widgets_ filled, as it looks up both ends of each link there.
  setTabOrder();

  surface_ = new SurfaceView(window_->surface(), this);
  surface_->setGeometry(rect());
  // Drawn numbers appear over every control; clicks still reach the controls because the surface
  // view is transparent for the mouse.
  surface_->raise();

  const bool hasCancel = std::any_of(window_->controls().begin(), window_->controls().end(),
                                     [](const ui::Control& control) { return control.layout().cancel; });
  if (hasCancel) {
    // The shortcut works wherever the focus is in the window, so no button needs the focus for
    // Escape to reach it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
      // Stays in scope until the lambda ends, so it spans the whole model call. The null check
      // covers a view that is detached but not yet deleted.
      const HandlerRun run;
      if (window_ != nullptr) window_->pressCancel();
    });
  }
}

// Makes the widget as a child of this view, which therefore owns it, and connects its signals to
// the model. The lambdas keep the control's name or a reference to the control, so the model must
// keep both in place while the view is attached.
QWidget* WindowView::makeControl(ui::Control& control) {
  const ui::ControlLayout& controlLayout = control.layout();
  const std::string_view name = control.name();
  switch (controlLayout.kind) {
    case ui::Kind::Button: {
      auto* button = new FlatButton(this);
      button->setText(toQString(control.text()));
      if (controlLayout.back) button->setFill(toQColor(*controlLayout.back));
      setColours(button, controlLayout, QPalette::Button, QPalette::ButtonText);
      connect(button, &QAbstractButton::clicked, this, [this, name] {
        const HandlerRun run;
        if (window_ != nullptr) window_->click(name);
      });
      return button;
    }
    case ui::Kind::TextBox: {
      if (controlLayout.multiLine) {
        auto* box = new MultiLineTextBox(this);
        wrapLikeTextBox(*box);
        box->setVerticalScrollBarPolicy(controlLayout.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setTabChangesFocus(true);
        // The first text is set before textChanged is connected, so it is not reported back to the
        // model as typing.
        setWrappedText(*box, toQString(control.text()));
        setColours(box, controlLayout, QPalette::Base, QPalette::Text);
        // QPlainTextEdit emits textChanged for program changes too, hence the updating_ check;
        // without it, text written by the model would return to it as typed text.
        connect(box, &QPlainTextEdit::textChanged, this, [this, box, &control] {
          if (!updating_) control.typedText(textBoxText(*box).toStdString());
        });
        return box;
      }
      auto* box = new QLineEdit(this);
      // Lifts QLineEdit's default limit of 32767 characters, beyond which text would be cut off.
      box->setMaxLength(std::numeric_limits<int>::max());
      box->setAlignment(controlLayout.align == ui::Align::Centre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
      box->setText(toQString(control.text()));
      setColours(box, controlLayout, QPalette::Base, QPalette::Text);
      // textEdited fires only for the user's edits, not for setText, so no updating_ check is
      // needed here.
      connect(box, &QLineEdit::textEdited, this,
              [&control](const QString& text) { control.typedText(text.toStdString()); });
      return box;
    }
    case ui::Kind::Label: {
      auto* label = new QLabel(toQString(control.text()), this);
      label->setWordWrap(true);
      label->setAlignment((controlLayout.align == ui::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
      // Without a back colour of its own the label stays unfilled and the window shows through.
      label->setAutoFillBackground(controlLayout.back.has_value());
      label->setAttribute(Qt::WA_TransparentForMouseEvents);
      setColours(label, controlLayout, QPalette::Window, QPalette::WindowText);
      return label;
    }
    case ui::Kind::Picture:
      return new PictureFrame(toQString(controlLayout.picture), controlLayout.border, this);
  }
  // build() uses the result without a null check, so every kind that a layout can hold needs a
  // case above.
  return nullptr;
}

void WindowView::setTabOrder() {
  std::vector<const ui::Control*> order;
  for (const ui::Control& control : window_->controls()) {
    if (control.layout().tabIndex >= 0 && takesFocus(control.kind())) order.push_back(&control);
  }
  // Stable, so controls with equal indices keep their table order: A=2, B=0, C=2 becomes B, A, C,
  // and the loop below links B to A and then A to C.
  std::stable_sort(order.begin(), order.end(), [](const ui::Control* left, const ui::Control* right) {
    return left->layout().tabIndex < right->layout().tabIndex;
  });
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(widget(order[i - 1]->name()), widget(order[i]->name()));
  }
  // Kinds that take no focus are also barred from getting it by a click.
  for (const auto& [name, widget] : widgets_) {
    if (!takesFocus(window_->control(name).kind())) widget->setFocusPolicy(Qt::NoFocus);
  }
}

// Chooses the visible control with the lowest tab index; on a tie the earlier one in the table
// wins, since min_element returns the first minimum. With no candidate the focus stays as it is.
void WindowView::focusFirstControl() {
  std::vector<const ui::Control*> candidates;
  for (const ui::Control& control : window_->controls()) {
    if (control.layout().tabIndex >= 0 && takesFocus(control.kind()) && control.visible()) {
      candidates.push_back(&control);
    }
  }
  const auto first = std::min_element(candidates.begin(), candidates.end(),
                                      [](const ui::Control* left, const ui::Control* right) {
                                        return left->layout().tabIndex < right->layout().tabIndex;
                                      });
  if (first != candidates.end()) widget((*first)->name())->setFocus(Qt::OtherFocusReason);
}

QWidget* WindowView::widget(std::string_view controlName) const {
  const auto found = widgets_.find(controlName);
  return found == widgets_.end() ? nullptr : found->second;
}

void WindowView::visibilityChanged(const ui::Control& control) {
  if (QWidget* target = widget(control.name())) target->setVisible(control.visible());
}

// Writes the model's text into whichever widget type the control has. For an unknown name target
// is null, every cast yields null and nothing is written.
void WindowView::textChanged(const ui::Control& control) {
  QWidget* target = widget(control.name());
  const QString text = toQString(control.text());
  // Set around the writes because setting a multi-line box emits textChanged synchronously.
  updating_ = true;
  if (auto* box = qobject_cast<QPlainTextEdit*>(target)) {
    setWrappedText(*box, text);
  } else if (auto* line = qobject_cast<QLineEdit*>(target)) {
    line->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(target)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
    button->setText(text);
  }
  updating_ = false;
}

void WindowView::shownChanged(const ui::Window& window) {
  if (!window.shown()) {
    hide();
    return;
  }
  show();
  raise();
  activateWindow();
  // Only the first showing picks a control; later ones leave the focus where the user or the model
  // put it.
  if (!shownBefore_) focusFirstControl();
  shownBefore_ = true;
}

void WindowView::focusRequested(const ui::Control& control) {
  if (QWidget* target = widget(control.name())) target->setFocus(Qt::OtherFocusReason);
}

void WindowView::closeEvent(QCloseEvent* event) {
  // Qt would otherwise hide the window by itself; here it stays until the closed_ callback has it
  // hidden or discarded.
  event->ignore();
  // Closing may discard the window: never while one of its handlers runs.
  closeWhenIdle([view = QPointer<WindowView>(this)] {
    if (view != nullptr && view->closed_) view->closed_();
  });
}

void WindowView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // There is no surface view left after detach(), though the widget can still be resized.
  if (surface_ != nullptr) surface_->setGeometry(rect());
}

}  // namespace ui::qt
