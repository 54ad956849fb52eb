// The benchmarks, or one child process of theirs when called as `bench --child TASK`.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

#include "Bench/BenchTable.h"

int main(int count, char** arguments) {
  // GL runs without a display, as in the tests.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (count == 3 && std::string_view(arguments[1]) == "--child") {
    if (auto status = bench::runIdleChild(arguments[2])) return *status;
    if (auto status = bench::runLongRunChild(arguments[2])) return *status;
    if (auto status = bench::runPlayChild(arguments[2])) return *status;
    return bench::runChild(arguments[2]);
  }
  benchmark::Initialize(&count, arguments);
  if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return bench::printFigures() ? 0 : 1;
}
