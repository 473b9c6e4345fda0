// lockwise save decode <file> [--key K]
// lockwise save encode <json-file> --out <file> [--key K] [--raw]

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "engine/platform/PlatformSettings.h"
#include "lockwise/progress/SaveFileTool.h"

namespace lockwise::app {
namespace {

constexpr const char* kUsage =
    "usage: lockwise save decode <file> [--key K]\n"
    "       lockwise save encode <json-file> --out <file> [--key K] [--raw]\n"
    "The key defaults to the package identifier. --raw writes any text, not\n"
    "only a save the game loads.";

int Fail(const std::string& message, int code) {
  std::fprintf(stderr, "lockwise save: %s\n", message.c_str());
  return code;
}

int RunSaveMode(const std::vector<std::string>& args) {
  if (args.empty()) return Fail(std::string("give decode or encode\n") + kUsage, 2);
  const std::string& mode = args[0];
  std::string key = engine::PlatformSettings{}.packageId;
  std::string out;
  bool raw = false;
  std::vector<std::string> positional;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--key" || a == "--out") {
      if (i + 1 >= args.size()) return Fail(a + " needs a value", 2);
      (a == "--key" ? key : out) = args[++i];
    } else if (a == "--raw") {
      raw = true;
    } else if (a.rfind("--", 0) == 0) {
      return Fail("unknown option " + a + "\n" + kUsage, 2);
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() != 1) return Fail(std::string("give exactly one file\n") + kUsage, 2);

  if (mode == "decode") {
    if (!out.empty() || raw) return Fail("decode takes only --key", 2);
    engine::Result<DecodedSave> decoded = DecodeSaveFile(positional[0], key);
    if (!decoded.ok()) return Fail(decoded.message(), 1);
    std::fwrite(decoded->json.data(), 1, decoded->json.size(), stdout);
    std::fputc('\n', stdout);
    if (!decoded->shapeProblem.empty())
      std::fprintf(stderr, "lockwise save: note: the game would not load this save: %s\n",
                   decoded->shapeProblem.c_str());
    return 0;
  }
  if (mode == "encode") {
    if (out.empty()) return Fail("encode needs --out <file>", 2);
    if (engine::Status s = EncodeSaveFile(positional[0], out, key, raw); !s.ok())
      return Fail(s.message(), 1);
    std::printf("wrote %s\n", out.c_str());
    return 0;
  }
  return Fail("unknown mode \"" + mode + "\"\n" + kUsage, 2);
}

}  // namespace

int RunSave(const std::vector<std::string>& args) {
  // A tool run on arbitrary files ends with a message, never an abort (a
  // file too large for memory included).
  try {
    return RunSaveMode(args);
  } catch (const std::exception& e) {
    return Fail(e.what(), 1);
  }
}

}  // namespace lockwise::app
