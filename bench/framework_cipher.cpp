// XXTEA on 1 MB, both ways, against the plain C reference in
// xxtea_reference.c. Each iteration runs both, alternately, on the same
// input, each timed in the thread's CPU time (steadier than the wall clock on
// a busy machine); counters: tb_ms and c_ms per call, and ratio = c_ms /
// tb_ms (the speed of TBEncrypt relative to the C code; 1.0 is even).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string_view>
#include <vector>

#include "framework/save/TBEncrypt.h"
#include "xxtea_reference.h"

namespace {

using Tamber::TBEncrypt;

// CPU time of this thread, in milliseconds.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

constexpr std::string_view kKey = "com.tamber.lockwise";

std::vector<uint8_t> Megabyte() {
  std::vector<uint8_t> data(1 << 20);
  std::mt19937 rng(1);
  for (auto& b : data) b = static_cast<uint8_t>(rng());
  return data;
}

const uint8_t* KeyBytes() { return reinterpret_cast<const uint8_t*>(kKey.data()); }

// One way of the cipher over a whole buffer, as TBEncrypt and as the C code.
using Ours = TBEncrypt::Bytes (*)(const std::vector<uint8_t>&);
using Theirs = uint8_t* (*)(const uint8_t*, size_t, const uint8_t*, size_t, size_t*);

void Compare(benchmark::State& state, const std::vector<uint8_t>& input, Ours ours, Theirs theirs) {
  size_t cLength = 0;
  uint8_t* c = theirs(input.data(), input.size(), KeyBytes(), kKey.size(), &cLength);
  const TBEncrypt::Bytes tb = ours(input);
  const bool same = c && std::equal(tb.begin(), tb.end(), c, c + cLength) && tb.size() == cLength;
  std::free(c);
  if (!same) {
    state.SkipWithError("TBEncrypt and the C reference disagree");
    return;
  }
  double tbMs = 0, cMs = 0;
  for (auto _ : state) {
    const double t0 = ThreadCpuMs();
    benchmark::DoNotOptimize(ours(input));
    const double t1 = ThreadCpuMs();
    uint8_t* out = theirs(input.data(), input.size(), KeyBytes(), kKey.size(), &cLength);
    benchmark::DoNotOptimize(out);
    std::free(out);
    const double t2 = ThreadCpuMs();
    tbMs += t1 - t0;
    cMs += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  tbMs /= n;
  cMs /= n;
  state.counters["tb_ms"] = tbMs;
  state.counters["c_ms"] = cMs;
  state.counters["ratio"] = cMs / tbMs;
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input.size()) * 2);
}

void BM_XxteaVsC_Encrypt1MB(benchmark::State& state) {
  Compare(
      state, Megabyte(), [](const std::vector<uint8_t>& in) { return TBEncrypt::Encrypt(in, kKey); },
      xxtea_reference_encrypt);
}
BENCHMARK(BM_XxteaVsC_Encrypt1MB)->Unit(benchmark::kMillisecond);

void BM_XxteaVsC_Decrypt1MB(benchmark::State& state) {
  Compare(
      state, TBEncrypt::Encrypt(Megabyte(), kKey),
      [](const std::vector<uint8_t>& in) {
        return TBEncrypt::Decrypt(in, kKey).value_or(TBEncrypt::Bytes{});
      },
      xxtea_reference_decrypt);
}
BENCHMARK(BM_XxteaVsC_Decrypt1MB)->Unit(benchmark::kMillisecond);

}  // namespace
