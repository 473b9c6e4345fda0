// lockwise save decode <file> [--key K]
// lockwise save encode <json-file> --out <file> [--key K] [--raw]

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "app/Commands.h"
#include "lockwise/progress/SaveFileTool.h"

namespace lockwise::app {
namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "lockwise save: %s\n", message.c_str());
  return 1;
}

// A tool run on arbitrary files ends with a message, never an abort (a file
// too large for memory included).
int Guarded(const std::function<int()>& run) {
  try {
    return run();
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}

}  // namespace

int RunSaveDecode(const SaveArgs& save) {
  return Guarded([&] {
    engine::Result<DecodedSave> decoded = DecodeSaveFile(save.file, save.key);
    if (!decoded.ok()) return Fail(decoded.message());
    std::fwrite(decoded->json.data(), 1, decoded->json.size(), stdout);
    std::fputc('\n', stdout);
    if (!decoded->shapeProblem.empty())
      std::fprintf(stderr, "lockwise save: note: the game would not load this save: %s\n",
                   decoded->shapeProblem.c_str());
    return 0;
  });
}

int RunSaveEncode(const SaveArgs& save) {
  return Guarded([&] {
    if (engine::Status s = EncodeSaveFile(save.file, save.out, save.key, save.raw); !s.ok())
      return Fail(s.message());
    std::printf("wrote %s\n", save.out.c_str());
    return 0;
  });
}

}  // namespace lockwise::app
