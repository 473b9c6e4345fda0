// The save store's kill scenario by the thousand: a writer process saving in
// a loop is killed with SIGKILL at a random moment, N times, each time in a
// new spot of its write; after each kill the save must be whole and hold the
// last write the writer reported done. Prints what it counted; exits 1 when
// a save was unreadable or an update was lost.
//
//   stress_killtest [--kills N] [--seed S]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/PlatformSettings.h"
#include "framework/save/SaveKillRound.h"
#include "framework/save/TBSaveData.h"

namespace {

constexpr const char* kName = "UserData.tamber";

bool ParseCount(const char* text, unsigned long& out) {
  char* end = nullptr;
  out = std::strtoul(text, &end, 10);
  return end != text && *end == '\0' && out > 0;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long kills = 1000, seed = 2024;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--kills") == 0 && hasValue && ParseCount(argv[i + 1], kills)) {
      ++i;
    } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue && ParseCount(argv[i + 1], seed)) {
      ++i;
    } else {
      std::fprintf(stderr, "usage: %s [--kills N] [--seed S]  (N, S positive)\n", argv[0]);
      return 2;
    }
  }

  std::string pattern = (std::filesystem::temp_directory_path() / "lockwise-killtest-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) {
    std::perror("mkdtemp");
    return 2;
  }
  const std::filesystem::path dir = buf.data();
  engine::PlatformSettings settings;
  settings.dataDir = dir.string();
  settings.headless = true;
  if (const std::string error = engine::Application::Configure(settings); !error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }

  Tamber::TBSaveData& store = Tamber::TBSaveData::SP();
  store.Init(settings.packageId);
  if (!store.WriteData(kName, savetest::KillDoc(0)).ok()) {
    std::fprintf(stderr, "the first save failed\n");
    return 2;
  }

  std::mt19937 rng(static_cast<unsigned>(seed));
  unsigned long done = 0, unreadable = 0, lost = 0, notKilled = 0, idle = 0;
  uint64_t acknowledged = 0;
  for (unsigned long round = 1; round <= kills; ++round) {
    const savetest::KillRound r =
        savetest::RunKillRound(store, kName, uint64_t(round) * 1000000, 500 + rng() % 25000);
    if (!r.killed) ++notKilled;
    if (r.killed) ++done;
    if (r.unreadable) ++unreadable;
    if (r.lostUpdate) ++lost;
    if (r.acknowledged == 0) ++idle;
    acknowledged += r.acknowledged;
    if (!r.detail.empty()) std::fprintf(stderr, "round %lu: %s\n", round, r.detail.c_str());
    if (r.unreadable) break;  // the later rounds would start from a broken save
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);

  std::printf("kills done:                 %lu\n", done);
  std::printf("writer exits (not killed):  %lu\n", notKilled);
  std::printf("writes acknowledged:        %llu\n", static_cast<unsigned long long>(acknowledged));
  std::printf("kills before a first write: %lu\n", idle);
  std::printf("unreadable saves:           %lu\n", unreadable);
  std::printf("lost updates:               %lu\n", lost);
  return unreadable == 0 && lost == 0 && notKilled == 0 ? 0 : 1;
}
