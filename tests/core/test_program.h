#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/window_names.h"
#include "menu/access_password.h"
#include "program/program.h"
#include "ui/platform.h"
#include "ui/window.h"

namespace testing_support {

// Records every message shown; runs an optional hook while the box is up,
// which sees the windows as the user sees them then.
class RecordingMessageBox final : public ui::MessageBox {
 public:
  void show(std::string_view text) override {
    shown.emplace_back(text);
    if (whileShown) whileShown();
  }
  std::vector<std::string> shown;
  std::function<void()> whileShown;
};

// A clock that reads out the times it was given, one per call, and keeps the
// last one once they run out. Its steady clock follows those times, as if
// nobody set the clock, from the time of day read last.
class ScriptedClock final : public ui::Clock {
 public:
  std::string timeOfDay() override {
    std::string time = next < times.size() ? times[next++] : (times.empty() ? "00:00:00" : times.back());
    const std::int64_t seconds = secondsOfDay(time);
    if (lastSeconds_ >= 0) steady += ((seconds - lastSeconds_ + 86400) % 86400) * 1000;
    lastSeconds_ = seconds;
    return time;
  }
  std::int64_t steadyMilliseconds() override { return steady; }
  std::vector<std::string> times;
  std::size_t next = 0;
  std::int64_t steady = 0;

 private:
  static std::int64_t secondsOfDay(const std::string& time) {
    return 3600 * std::stoll(time.substr(0, 2)) + 60 * std::stoll(time.substr(3, 2)) + std::stoll(time.substr(6, 2));
  }
  std::int64_t lastSeconds_ = -1;
};

inline constexpr std::string_view kTestPassword = "314";

// The whole program on the headless model, started: the locked main menu.
class TestProgram {
 public:
  TestProgram() : program(messages, clock, menu::AccessPassword::fromPlainText(kTestPassword)) { program.start(); }

  ui::Window& window(std::string_view className) { return program.registry().window(className); }
  ui::Window* existing(std::string_view className) { return program.registry().existing(className); }
  ui::Window& menu() { return window(app::kMenu); }
  ui::Control& control(std::string_view className, std::string_view name) {
    return window(className).control(name);
  }
  // The user types into a text box: the whole text it then holds.
  void type(std::string_view className, std::string_view name, std::string_view text) {
    control(className, name).typedText(std::string(text));
  }
  bool click(std::string_view className, std::string_view name) { return window(className).click(name); }

  void unlock() {
    type(app::kMenu, "Text1", kTestPassword);
    click(app::kMenu, "Command4");
  }
  // Unlocks the menu and opens a calculator through its entry.
  ui::Window& open(std::string_view calculator);

  // The classes of the windows that are shown now.
  std::vector<std::string> shownWindows();

  RecordingMessageBox messages;
  ScriptedClock clock;
  program::Program program;
};

// The main menu's entry that opens a calculator window.
inline std::string_view menuEntryFor(std::string_view calculator) {
  static constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
      {app::kPerfectSearch, "Command1"},
      {app::kPerfectCheck, "Command2"},
      {app::kAmicableCheck, "Command3"},
      {app::kAmicableSearch, "Command7"},
  };
  for (const auto& [className, entry] : kEntries) {
    if (className == calculator) return entry;
  }
  return {};
}

inline ui::Window& TestProgram::open(std::string_view calculator) {
  if (!menu().control("Command1").visible()) unlock();
  click(app::kMenu, menuEntryFor(calculator));
  return window(calculator);
}

// The classes of the windows of a registry that are shown now.
inline std::vector<std::string> shownWindows(ui::Windows& windows) {
  std::vector<std::string> shown;
  for (const std::string_view className :
       {app::kMenu, app::kPerfectSearch, app::kPerfectCheck, app::kAmicableCheck, app::kAmicableSearch}) {
    const ui::Window* window = windows.existing(className);
    if (window != nullptr && window->shown()) shown.emplace_back(className);
  }
  return shown;
}

inline std::vector<std::string> TestProgram::shownWindows() {
  return testing_support::shownWindows(program.registry());
}

// The names of a window's visible controls, in table order.
inline std::vector<std::string> visibleControls(const ui::Window& window) {
  std::vector<std::string> names;
  for (const ui::Control& control : window.controls()) {
    if (control.visible()) names.emplace_back(control.name());
  }
  return names;
}

}  // namespace testing_support
