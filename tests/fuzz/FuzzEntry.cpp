// The entry points of clang's libFuzzer: the target is named by BROADSIDE_FUZZ_TARGET.
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"

namespace {
const bs::fuzz::FuzzTarget* target = nullptr;
}

// Resolves the target once, before the first input runs. An unset or unknown name lists the valid
// ones and exits with 2, so LLVMFuzzerTestOneInput can use the pointer without a null check.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("BROADSIDE_FUZZ_TARGET");
  target = name ? bs::fuzz::findFuzzTarget(name) : nullptr;
  if (!target) {
    std::fprintf(stderr, "broadside_fuzz: set BROADSIDE_FUZZ_TARGET to one of:");
    for (const bs::fuzz::FuzzTarget& known : bs::fuzz::fuzzTargets()) std::fprintf(stderr, " %s", known.name);
    std::fprintf(stderr, "\n");
    std::exit(2);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->run(data, size);
  return 0;
}
