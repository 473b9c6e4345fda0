// Frame pacing in a real window without vsync: the built game spawned as
// `lockwise play --scene Demo --frames N --stats` on SDL's offscreen video
// driver (no display needed, no vsync), its save data in a fresh folder.
// Reports the frames per second it kept ("hz", wall time) and the process CPU
// time per frame ("cpu_ms"), both from the game's own --stats line.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kFrames = 240;

struct Stats {
  double msPerFrame = 0;
  double cpuMsPerFrame = 0;
};

// Runs the game once and reads its --stats line; false (after skipping the
// benchmark) when it did not run cleanly or printed no figures.
bool RunOnce(benchmark::State& state, Stats& out) {
  char dir[] = "/tmp/lockwise-pacing-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("cannot make a data folder");
    return false;
  }
  const std::string errFile = std::string(dir) + "/stderr.txt";
  std::string binary = LOCKWISE_BINARY;
  std::vector<std::string> args = {
      binary, "play", "--scene", "Demo", "--frames", std::to_string(kFrames), "--stats", "--data-dir", dir};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("SDL_VIDEODRIVER=", 0) != 0 && v.rfind("SDL_AUDIODRIVER=", 0) != 0) env.push_back(v);
  }
  std::vector<char*> envp;
  for (std::string& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&io, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, binary.c_str(), &io, nullptr, argv.data(), envp.data());
  int status = 0;
  const bool waited = spawned == 0 && waitpid(pid, &status, 0) == pid;
  posix_spawn_file_actions_destroy(&io);

  std::ifstream err(errFile);
  std::stringstream text;
  text << err.rdbuf();
  std::filesystem::remove_all(dir);
  if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    state.SkipWithError("the game did not run and exit cleanly");
    return false;
  }
  // "lockwise: N frames, X ms per frame, Y ms CPU per frame"
  std::string line;
  while (std::getline(text, line)) {
    long long frames = 0;
    if (std::sscanf(line.c_str(), "lockwise: %lld frames, %lf ms per frame, %lf ms CPU per frame", &frames,
                    &out.msPerFrame, &out.cpuMsPerFrame) == 3 &&
        frames == kFrames && out.msPerFrame > 0)
      return true;
  }
  state.SkipWithError("the game printed no frame figures");
  return false;
}

void BM_WindowPacing(benchmark::State& state) {
  double wallMs = 0, cpuMs = 0;
  int runs = 0;
  for (auto _ : state) {
    Stats s;
    if (!RunOnce(state, s)) return;
    state.SetIterationTime(s.msPerFrame * kFrames / 1000.0);
    wallMs += s.msPerFrame;
    cpuMs += s.cpuMsPerFrame;
    ++runs;
  }
  state.counters["hz"] = 1000.0 / (wallMs / runs);
  state.counters["cpu_ms"] = cpuMs / runs;
}
BENCHMARK(BM_WindowPacing)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
