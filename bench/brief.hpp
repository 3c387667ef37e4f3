#pragma once
// Brief runs of the benchmarks, as the test run makes them (PRISK_BENCH_BRIEF set in the
// environment): every benchmark still runs, but a few iterations only, and one that stops with an
// error fails the program, so that a benchmark which no longer runs is found before anyone times
// it. No figure of a brief run means anything. Without the variable the benchmarks run as written.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench_brief {

inline bool on() {
  static const bool brief = std::getenv("PRISK_BENCH_BRIEF") != nullptr;
  return brief;
}

// The iterations a benchmark that fixes its own count runs: `full`, or two in a brief run.
inline benchmark::IterationCount iterations(benchmark::IterationCount full) {
  return on() ? std::min<benchmark::IterationCount>(full, 2) : full;
}

// The console's report, in colour on a terminal only, remembering whether some benchmark stopped
// with an error.
class Reporter : public benchmark::ConsoleReporter {
 public:
  Reporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) failed_ = failed_ || run.error_occurred;
    ConsoleReporter::ReportRuns(runs);
  }
  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};

// Reads the benchmark options; a brief run asks each benchmark that sets no count of its own for
// the shortest time, which is one iteration of anything slower than a microsecond. Gives the
// arguments that are left, as benchmark::Initialize leaves them.
inline char** initialize(int* argc, char** argv) {
  static char shortest[] = "--benchmark_min_time=0.000001";
  static std::vector<char*> args;
  args.assign(argv, argv + *argc);
  if (on()) args.push_back(shortest);
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(argc, args.data());
  return args.data();
}

// Runs the benchmarks; 1 when one of them stopped with an error in a brief run, else 0.
inline int run() {
  if (!on()) {
    benchmark::RunSpecifiedBenchmarks();
    return 0;
  }
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.failed() ? 1 : 0;
}

inline int main(int argc, char** argv) {
  char** rest = initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, rest)) return 1;
  const int status = run();
  benchmark::Shutdown();
  return status;
}

}  // namespace bench_brief

#define PRISK_BENCH_MAIN() \
  int main(int argc, char** argv) { return bench_brief::main(argc, argv); }
