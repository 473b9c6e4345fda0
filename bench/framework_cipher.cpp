// XXTEA throughput on 1 MB, both ways.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "framework/save/TBEncrypt.h"

namespace {

using Tamber::TBEncrypt;

std::vector<uint8_t> Megabyte() {
  std::vector<uint8_t> data(1 << 20);
  std::mt19937 rng(1);
  for (auto& b : data) b = static_cast<uint8_t>(rng());
  return data;
}

void BM_Encrypt1MB(benchmark::State& state) {
  const std::vector<uint8_t> data = Megabyte();
  for (auto _ : state) benchmark::DoNotOptimize(TBEncrypt::Encrypt(data, std::string_view("com.tamber.lockwise")));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}
BENCHMARK(BM_Encrypt1MB)->Unit(benchmark::kMillisecond);

void BM_Decrypt1MB(benchmark::State& state) {
  const std::vector<uint8_t> enc = TBEncrypt::Encrypt(Megabyte(), std::string_view("com.tamber.lockwise"));
  for (auto _ : state) benchmark::DoNotOptimize(TBEncrypt::Decrypt(enc, std::string_view("com.tamber.lockwise")));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(enc.size()));
}
BENCHMARK(BM_Decrypt1MB)->Unit(benchmark::kMillisecond);

}  // namespace
