#pragma once

#include <sys/resource.h>

#include <benchmark/benchmark.h>

// The most memory the benchmark program has held at once so far, in MiB.
inline double peakMemoryMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Reports the program's peak memory after a benchmark, and how much the
// benchmark itself raised it: flat work raises it by nothing.
class PeakMemory {
 public:
  PeakMemory() : before_(peakMemoryMiB()) {}
  void report(benchmark::State& state) const {
    const double after = peakMemoryMiB();
    state.counters["peak_MiB"] = after;
    state.counters["growth_MiB"] = after - before_;
  }

 private:
  double before_;
};
