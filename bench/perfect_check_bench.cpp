// The perfect-number check of 10^7: five million steps, each drawing the
// running sum. Once on the real Qt surface (offscreen platform), once on the
// headless window, whose surface keeps nothing but its drawing position, and
// once with a surface observer that does nothing (the cost of telling a view
// at all). Drawing should cost bookkeeping only: the Qt surface should stay
// within twice the headless check.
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
#include <vector>

#include "app/window_names.h"
#include "menu/access_password.h"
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

constexpr std::int64_t kSteps = 5'000'000;

// The program with the check window shown and 10^7 typed into it.
class CheckProgram {
 public:
  explicit CheckProgram(Drawing drawing) : program_(messages_, clock_, menu::AccessPassword::fromPlainText("314")) {
    if (drawing == Drawing::QtSurface) {
      views_ = std::make_unique<ui::qt::ViewManager>(program_.registry(), ui::qt::ViewManager::ClosedThroughFrame{});
    }
    program_.start();
    program_.registry().window(app::kMenu).hide();
    window().show();
    window().control("Text1").typedText("10000000");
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

void runChecks(benchmark::State& state, Drawing drawing) {
  const PeakMemory memory;
  CheckProgram check(drawing);
  for (auto _ : state) {
    if (!check.window().click("Commandp")) state.SkipWithError("the check did not run");
    state.PauseTiming();
    QApplication::processEvents();  // the event loop paints what the check left
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
  memory.report(state);
}

void CheckOnQtSurface(benchmark::State& state) { runChecks(state, Drawing::QtSurface); }
void CheckWithIgnoringObserver(benchmark::State& state) { runChecks(state, Drawing::IgnoringObserver); }
void CheckOnSurfaceThatKeepsNothing(benchmark::State& state) { runChecks(state, Drawing::Headless); }

double fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

BENCHMARK(CheckOnQtSurface)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(CheckWithIgnoringObserver)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(CheckOnSurfaceThatKeepsNothing)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The console report, then the Qt surface's time over the others', each the
// fastest of its repetitions: on a busy machine the fastest is the steadiest.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // One run without repetitions, else the fastest of them.
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool fastestOfMany = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
      if ((single || fastestOfMany) && !run.error_occurred) {
        fastest_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto qt = fastest_.find("CheckOnQtSurface");
    if (qt == fastest_.end()) return;
    for (const auto& [name, time] : fastest_) {
      if (name == qt->first || time <= 0) continue;
      std::printf("fastest CheckOnQtSurface / fastest %s: %.2f\n", name.c_str(), qt->second / time);
    }
  }

 private:
  std::map<std::string, double> fastest_;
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
