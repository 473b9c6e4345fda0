#pragma once
// The engine's one random source, shared by everything that must repeat in a
// recorded run (state-machine actions). Seeded from the device at first use;
// Seed makes a run repeatable and seed() tells what a run used.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static std::mt19937& Generator();
  static void Seed(uint32_t seed);
  static uint32_t seed();
};

}  // namespace engine
