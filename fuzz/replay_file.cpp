// The replay file reader: any bytes are refused with a message or read; what
// is read writes back to lines that read to the same replay.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/replay/ReplayFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Prepare();
  engine::Result<engine::Replay> replay = engine::ParseReplay(fuzzsupport::AsText(data, size), "fuzz.replay");
  if (!replay.ok()) {
    FUZZ_CHECK(replay.message().starts_with("fuzz.replay:"));
    return 0;
  }
  std::string written = engine::ReplayHeaderLine(replay->header) + "\n";
  for (const engine::ReplayEvent& e : replay->events) {
    const std::string line = engine::ReplayEventLine(e);
    FUZZ_CHECK(!line.empty());
    written += line + "\n";
  }
  written += engine::ReplayEndLine(replay->end) + "\n";
  engine::Result<engine::Replay> again = engine::ParseReplay(written, "again.replay");
  FUZZ_CHECK(again.ok());
  FUZZ_CHECK(again->header == replay->header);
  FUZZ_CHECK(again->events == replay->events);
  FUZZ_CHECK(again->end == replay->end);
  return 0;
}
