// Cold start to the first headless frame: the built game spawned as
// `lockwise play --headless --frames 1` (no shell, its save data in a fresh
// temporary folder each time), from spawn to exit. Reports the median wall
// time over the iterations ("ms").

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the game once; the wall time in ms, or a negative number (after
// skipping the benchmark) when it did not start or did not exit cleanly.
double StartOnce(benchmark::State& state) {
  char dir[] = "/tmp/lockwise-cold-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("cannot make a data folder");
    return -1;
  }
  std::string binary = LOCKWISE_BINARY;
  std::vector<std::string> args = {binary, "play", "--headless", "--frames", "1", "--data-dir", dir};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, binary.c_str(), &quiet, nullptr, argv.data(), environ);
  int status = 0;
  const bool waited = spawned == 0 && waitpid(pid, &status, 0) == pid;
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;

  posix_spawn_file_actions_destroy(&quiet);
  std::filesystem::remove_all(dir);
  if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    state.SkipWithError("the game did not start and exit cleanly");
    return -1;
  }
  return wall.count();
}

void BM_ColdStart(benchmark::State& state) {
  std::vector<double> times;
  for (auto _ : state) {
    const double ms = StartOnce(state);
    if (ms < 0) return;
    state.SetIterationTime(ms / 1000.0);
    times.push_back(ms);
  }
  std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
  state.counters["ms"] = times[times.size() / 2];
}
BENCHMARK(BM_ColdStart)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
