#pragma once
// The soak: the game started headless through its real launch, then every
// shipped demo room played back to back, round after round, in one process.
// FsmRoom is played through by its scripted taps, the other rooms get a few
// taps while they run. Between rooms it counts what is alive (objects,
// textures, routines, event handlers, scheduler entries, cached assets), and
// after each round it reads the resident memory. The simulated adverts never
// fail here, so nothing in the counts is left to chance. Shared by the soak test and
// the soak tool; it needs no test framework.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Status.h"

namespace engine {
class Engine;
}

namespace testsupport {

struct AliveCounts {
  size_t objects = 0, textures = 0, routines = 0, handlers = 0, schedules = 0, assets = 0;
  bool operator==(const AliveCounts&) const = default;
  std::string ToString() const;
};

class SoakRun {
 public:
  struct Options {
    int roomFrames = 60;  // frames each room other than FsmRoom runs after its taps
    int taps = 4;         // taps in each room other than FsmRoom (at most kMaxTaps)
    // Every headless frame is drawn, so the screen size sets most of the cost.
    int screenWidth = 90, screenHeight = 160;
  };
  static constexpr int kMaxTaps = 4;

  // The rooms in the order played.
  static const std::vector<std::string>& Rooms();

  // Starts the game with its data in `dataDir` (an existing, empty folder).
  explicit SoakRun(Options options);
  ~SoakRun();
  SoakRun(const SoakRun&) = delete;
  SoakRun& operator=(const SoakRun&) = delete;
  engine::Status Start(const std::string& dataDir);

  // Plays every room once; `between` gets the counts after each room.
  engine::Status PlayRound(std::vector<AliveCounts>& between);

  static AliveCounts Count();
  // Resident memory of this process, in KiB; 0 when unknown.
  static long ResidentKiB();

 private:
  engine::Status Enter(const std::string& room);
  engine::Status Play(const std::string& room);

  Options m_options;
  std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace testsupport
