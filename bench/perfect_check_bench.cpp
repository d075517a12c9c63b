// The perfect-number check of 10^7: five million steps, each drawing the
// running sum. Once on the real Qt surface (offscreen platform), once on the
// headless window, whose surface keeps nothing but its drawing position, and
// once with a surface observer that does nothing (the cost of telling a view
// at all). Drawing should cost bookkeeping only: the Qt surface should stay
// within twice the headless check.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/application.h"
#include "app/window_names.h"
#include "ui/platform.h"
#include "ui/qt/run.h"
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
  void numberDrawn(std::int64_t /*value*/, std::int64_t /*line*/) override {}
};

enum class Drawing { QtSurface, IgnoringObserver, Headless };

constexpr std::int64_t kSteps = 5'000'000;

// The program with the check window shown and 10^7 typed into it.
class CheckProgram {
 public:
  explicit CheckProgram(Drawing drawing) : program_(messages_, clock_, ui::AccessPassword::fromPlainText("314")) {
    if (drawing == Drawing::QtSurface) views_ = std::make_unique<ui::qt::ViewManager>(program_.registry());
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
  app::Application program_;
  std::unique_ptr<ui::qt::ViewManager> views_;
  IgnoringObserver ignoring_;
};

void runChecks(benchmark::State& state, Drawing drawing) {
  CheckProgram check(drawing);
  for (auto _ : state) {
    if (!check.window().click("Commandp")) state.SkipWithError("the check did not run");
    state.PauseTiming();
    QApplication::processEvents();  // the event loop paints what the check left
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}

void CheckOnQtSurface(benchmark::State& state) { runChecks(state, Drawing::QtSurface); }
void CheckWithIgnoringObserver(benchmark::State& state) { runChecks(state, Drawing::IgnoringObserver); }
void CheckOnSurfaceThatKeepsNothing(benchmark::State& state) { runChecks(state, Drawing::Headless); }

BENCHMARK(CheckOnQtSurface)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckWithIgnoringObserver)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckOnSurfaceThatKeepsNothing)->Unit(benchmark::kMillisecond);

// The console report, then the Qt surface's time over the others'.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name == "median") {
        best_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto qt = best_.find("CheckOnQtSurface");
    if (qt == best_.end()) return;
    for (const auto& [name, time] : best_) {
      if (name != qt->first && time > 0) std::printf("CheckOnQtSurface / %s: %.2f\n", name.c_str(), qt->second / time);
    }
  }

 private:
  std::map<std::string, double> best_;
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
