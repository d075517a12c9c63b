// The perfect-number check window's "Пуск", which draws the running divisor
// sum at every step, beside one undrawn divisor sum of the same number: the
// check should cost little more than the divisibility tests themselves.
// The check runs on the real Qt surface (offscreen platform), on the headless
// window, whose surface keeps nothing but its drawing position, and with a
// surface observer that does nothing (the cost of telling a view at all).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/window_names.h"
#include "menu/access_password.h"
#include "numeric/divisor_sum.h"
#include "peak_memory.h"
#include "program/program.h"
#include "ui/platform.h"
#include "ui/qt/toolkit.h"
#include "ui/qt/view_manager.h"
#include "ui/surface.h"
#include "ui/window.h"

namespace {

class SilentMessageBox final : public ui::MessageBox {
 public:
  void show(std::string_view /*text*/) override {}
};

class IgnoringObserver final : public ui::SurfaceObserver {
 public:
  void surfaceCleared() override {}
  void numberDrawn(std::int64_t /*value*/, std::int64_t /*firstLine*/, std::int64_t /*times*/) override {}
};

enum class Drawing { QtSurface, IgnoringObserver, Headless };

// The program with the check window shown and a number typed into it.
class CheckProgram {
 public:
  CheckProgram(Drawing drawing, std::int64_t number)
      : program_(messages_, clock_, menu::AccessPassword::fromPlainText("314")) {
    if (drawing == Drawing::QtSurface) {
      views_ = std::make_unique<ui::qt::ViewManager>(program_.registry(), ui::qt::ViewManager::ClosedThroughFrame{});
    }
    program_.start();
    program_.registry().window(app::kMenu).hide();
    window().show();
    window().control("Text1").typedText(std::to_string(number));
    if (drawing == Drawing::IgnoringObserver) window().surface().addObserver(&ignoring_);
    QApplication::processEvents();
  }
  ~CheckProgram() { window().surface().removeObserver(&ignoring_); }
  CheckProgram(const CheckProgram&) = delete;
  CheckProgram& operator=(const CheckProgram&) = delete;

  ui::Window& window() { return program_.registry().window(app::kPerfectCheck); }

 private:
  SilentMessageBox messages_;
  ui::SystemClock clock_;
  program::Program program_;
  std::unique_ptr<ui::qt::ViewManager> views_;
  IgnoringObserver ignoring_;
};

// The steps of a check (one divisibility test each) per second.
void reportSteps(benchmark::State& state, std::int64_t number) {
  state.counters["steps"] =
      benchmark::Counter(static_cast<double>(number / 2), benchmark::Counter::kIsIterationInvariantRate);
}

void runChecks(benchmark::State& state, Drawing drawing) {
  const PeakMemory memory;
  const std::int64_t number = state.range(0);
  CheckProgram check(drawing, number);
  for (auto _ : state) {
    if (!check.window().click("Commandp")) state.SkipWithError("the check did not run");
    state.PauseTiming();
    QApplication::processEvents();  // the event loop paints what the check left
    state.ResumeTiming();
  }
  reportSteps(state, number);
  memory.report(state);
}

void CheckOnQtSurface(benchmark::State& state) { runChecks(state, Drawing::QtSurface); }
void CheckWithIgnoringObserver(benchmark::State& state) { runChecks(state, Drawing::IgnoringObserver); }
void CheckOnSurfaceThatKeepsNothing(benchmark::State& state) { runChecks(state, Drawing::Headless); }

// The same divisibility tests with nothing drawn: one proper-divisor sum.
void UndrawnDivisorSum(benchmark::State& state) {
  const std::int64_t number = state.range(0);
  for (auto _ : state) benchmark::DoNotOptimize(numeric::divisorSumUpTo(number, number / 2));
  reportSteps(state, number);
}

double fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// 10^7: five million steps, the sum on a multiple of 30 at 3.9 million of
// them; 100000007 and 2147483646: long runs between few divisors.
void numbers(benchmark::internal::Benchmark* benchmark) {
  for (const std::int64_t number : {10'000'000, 100'000'007, 2'147'483'646}) benchmark->Arg(number);
  benchmark->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
}

BENCHMARK(CheckOnQtSurface)->Apply(numbers);
BENCHMARK(CheckWithIgnoringObserver)->Apply(numbers);
BENCHMARK(CheckOnSurfaceThatKeepsNothing)->Apply(numbers);
BENCHMARK(UndrawnDivisorSum)->Apply(numbers);

// The console report, then for each number the Qt surface's time over the
// others', each the fastest of its repetitions: on a busy machine the
// fastest is the steadiest.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // One run without repetitions, else the fastest of them.
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool fastestOfMany = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
      if ((single || fastestOfMany) && !run.error_occurred) {
        fastest_[{run.run_name.args, run.run_name.function_name}] = run.GetAdjustedRealTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [key, time] : fastest_) {
      const auto& [number, name] = key;
      if (name == "CheckOnQtSurface") continue;
      const auto qt = fastest_.find({number, "CheckOnQtSurface"});
      if (qt == fastest_.end() || time <= 0) continue;
      std::printf("%s: fastest CheckOnQtSurface %.2f ms / fastest %s %.2f ms = %.2f\n", number.c_str(), qt->second,
                  name.c_str(), time, qt->second / time);
    }
  }

 private:
  std::map<std::pair<std::string, std::string>, double> fastest_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  ui::qt::setUpToolkit();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
