#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

// The title of every message box of the program.
inline constexpr std::string_view kApplicationTitle = "Совершенные и дружественные числа";

// What both searches say when they end.
inline constexpr std::string_view kCompletionMessage = "Вычисления завершены";

// A modal message box with one OK button and no icon; returns when dismissed.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void show(std::string_view text) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // The time of day as eight characters, "HH:MM:SS" on a 24-hour clock.
  virtual std::string timeOfDay() = 0;
  // Milliseconds on a steady clock, which nobody sets: it tells how long a
  // span really was when the time of day was set meanwhile.
  virtual std::int64_t steadyMilliseconds() = 0;
};

// The local time of day and the system's steady clock.
class SystemClock final : public Clock {
 public:
  std::string timeOfDay() override;
  std::int64_t steadyMilliseconds() override;
};

}  // namespace ui
