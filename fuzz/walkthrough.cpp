// The walkthrough reader: any bytes are refused with a message naming the
// file or read; what is read writes back to text that reads the same.

#include "lockwise/solve/Walkthrough.h"

#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Prepare();
  using lockwise::solve::Walkthrough;
  engine::Result<Walkthrough> w =
      lockwise::solve::ParseWalkthrough(fuzzsupport::AsText(data, size), "fuzz.json");
  if (!w.ok()) {
    FUZZ_CHECK(w.message().starts_with("fuzz.json"));
    return 0;
  }
  engine::Result<Walkthrough> again =
      lockwise::solve::ParseWalkthrough(lockwise::solve::WalkthroughJson(w.value()), "again.json");
  FUZZ_CHECK(again.ok());
  FUZZ_CHECK(again.value().level == w.value().level);
  FUZZ_CHECK(again.value().steps == w.value().steps);
  return 0;
}
