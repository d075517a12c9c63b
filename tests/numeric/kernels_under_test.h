#pragma once

// Finding the divisor kernels that this build has and this processor runs,
// for the tests that try each of them directly.

#include <ostream>
#include <string>
#include <vector>

#include "numeric/divisor_kernels.h"

namespace kernel_tests {

using numeric::kernels::DivisorKernel;

// Null when the kernel is not in this build or not run by this processor.
inline const DivisorKernel* kernelNamed(const std::string& name) {
  for (const DivisorKernel& kernel : numeric::kernels::availableKernels()) {
    if (kernel.name == name) return &kernel;
  }
  return nullptr;
}

// Every vector kernel that is exact for n.
inline std::vector<const DivisorKernel*> laneKernelsFor(std::int64_t n) {
  std::vector<const DivisorKernel*> kernels;
  for (const DivisorKernel& kernel : numeric::kernels::availableKernels()) {
    if (n <= kernel.largestNumber && std::string(kernel.name) != "Plain") kernels.push_back(&kernel);
  }
  return kernels;
}

// A kernel as a test parameter, by name.
struct KernelCase {
  const char* name;
  friend void PrintTo(const KernelCase& test, std::ostream* out) { *out << test.name; }
};

}  // namespace kernel_tests
