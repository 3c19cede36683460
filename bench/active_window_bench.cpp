// CPU cost of one get_active_window: the host's persistent X connection
// against spawning xdotool for the same title. Needs an X display with a
// window manager and a window in front, e.g.
//   Xvfb :5 & DISPLAY=:5 openbox & DISPLAY=:5 xterm &
//   DISPLAY=:5 build/bench/active_window_bench
// CPU time here is user + system time of this process and of the programs it
// starts (getrusage), so the spawned tool's own work is counted too.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <cstdio>
#include <string>

#include "core/dispatch_command.h"

namespace {

double cpu_seconds() {
  double total = 0;
  for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage usage{};
    getrusage(who, &usage);
    total += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
             static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  }
  return total;
}

void report(benchmark::State& state, double cpu) {
  state.counters["cpu_us_per_call"] =
      benchmark::Counter(cpu * 1e6 / static_cast<double>(state.iterations()));
}

void BM_GetActiveWindowPersistentConnection(benchmark::State& state) {
  if (!ostrev::dispatch_command("get_active_window", nlohmann::json::object()).ok) {
    state.SkipWithError("no foreground window: run under X with a window manager");
    return;
  }
  const double start = cpu_seconds();
  for (auto _ : state) {
    auto reply = ostrev::dispatch_command("get_active_window", nlohmann::json::object());
    benchmark::DoNotOptimize(reply);
  }
  report(state, cpu_seconds() - start);
}
BENCHMARK(BM_GetActiveWindowPersistentConnection)->Iterations(10000)->Unit(benchmark::kMicrosecond);

void BM_SpawnXdotool(benchmark::State& state) {
  const double start = cpu_seconds();
  std::array<char, 512> buffer{};
  for (auto _ : state) {
    FILE* pipe = ::popen("xdotool getactivewindow getwindowname", "r");
    if (pipe == nullptr) {
      state.SkipWithError("cannot start xdotool");
      break;
    }
    std::string title;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) title += buffer.data();
    if (::pclose(pipe) != 0) {
      state.SkipWithError("xdotool failed");
      break;
    }
    benchmark::DoNotOptimize(title);
  }
  report(state, cpu_seconds() - start);
}
BENCHMARK(BM_SpawnXdotool)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
