// Replays every fuzz target's corpus (fuzz/corpus/<target>/) and every input
// that ever made it fail (fuzz/crashes/<target>/) through its entry point.
// A crash, a sanitizer report or a broken invariant ends the process, which
// fails the test; the "replaying" line before it names the input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#define LOCKWISE_FUZZ_TARGET(name) extern "C" int LockwiseFuzz_##name(const uint8_t* data, size_t size);
#include "FuzzTargets.inc"
#undef LOCKWISE_FUZZ_TARGET

namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;
  int (*entry)(const uint8_t* data, size_t size);
};

const Target kTargets[] = {
#define LOCKWISE_FUZZ_TARGET(name) {#name, &LockwiseFuzz_##name},
#include "FuzzTargets.inc"
#undef LOCKWISE_FUZZ_TARGET
};

// The regular files of a folder, by name; none when it does not exist.
std::vector<fs::path> InputsIn(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && it->path().filename() != ".gitkeep") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<uint8_t> ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, CorpusAndCrashInputsRunCleanly) {
  const Target& target = GetParam();
  const fs::path root = fs::path(LOCKWISE_FUZZ_DIR);
  const std::vector<fs::path> corpus = InputsIn(root / "corpus" / target.name);
  ASSERT_FALSE(corpus.empty()) << "no corpus in " << (root / "corpus" / target.name);
  std::vector<fs::path> inputs = corpus;
  for (const fs::path& crash : InputsIn(root / "crashes" / target.name)) inputs.push_back(crash);
  for (const fs::path& input : inputs) {
    std::fprintf(stderr, "replaying %s\n", input.c_str());
    const std::vector<uint8_t> bytes = ReadAll(input);
    // An exception that escapes is a crash under libFuzzer; here it fails
    // the input and the others still run.
    try {
      EXPECT_EQ(target.entry(bytes.data(), bytes.size()), 0) << input;
    } catch (const std::exception& e) {
      ADD_FAILURE() << input << ": exception: " << e.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
