// The soak: every shipped demo room played back to back, round after round,
// headless in one process (tests/play/SoakRun). Prints the resident memory
// after each round and what is alive after each room, then how round N
// compares with round 1. Exits 1 when a count grew or a room failed.
//
//   stress_soak [--rounds N]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "play/SoakRun.h"

int main(int argc, char** argv) {
  long rounds = 10;
  for (int i = 1; i < argc; ++i) {
    char* end = nullptr;
    if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc &&
        (rounds = std::strtol(argv[i + 1], &end, 10)) > 1 && *end == '\0') {
      ++i;
    } else {
      std::fprintf(stderr, "usage: %s [--rounds N]  (N at least 2)\n", argv[0]);
      return 2;
    }
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "lockwise-soak-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) {
    std::perror("mkdtemp");
    return 2;
  }
  const std::filesystem::path dir = buf.data();

  int status = 0;
  {
    testsupport::SoakRun soak({});
    if (engine::Status s = soak.Start(dir.string()); !s.ok()) {
      std::fprintf(stderr, "%s\n", s.message().c_str());
      return 2;
    }
    const std::vector<std::string>& rooms = testsupport::SoakRun::Rooms();
    std::vector<testsupport::AliveCounts> reference, between;
    long firstKiB = 0, lastKiB = 0;
    for (long r = 1; r <= rounds; ++r) {
      if (engine::Status s = soak.PlayRound(between); !s.ok()) {
        std::fprintf(stderr, "round %ld: %s\n", r, s.message().c_str());
        status = 1;
        break;
      }
      lastKiB = testsupport::SoakRun::ResidentKiB();
      if (r == 1) firstKiB = lastKiB;
      if (r <= 2) reference = between;
      std::printf("round %2ld: resident %ld KiB; after %s: %s\n", r, lastKiB, rooms.back().c_str(),
                  between.back().ToString().c_str());
      for (size_t i = 0; i < rooms.size(); ++i) {
        if (between[i] == reference[i]) continue;
        std::printf("  after %s the counts differ from round 2: %s (round 2: %s)\n", rooms[i].c_str(),
                    between[i].ToString().c_str(), reference[i].ToString().c_str());
        status = 1;
      }
    }
    if (firstKiB > 0)
      std::printf("resident memory: round 1 %ld KiB, round %ld %ld KiB (%+.2f %%)\n", firstKiB, rounds,
                  lastKiB, 100.0 * double(lastKiB - firstKiB) / double(firstKiB));
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return status;
}
