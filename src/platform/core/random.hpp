#pragma once
#include <cstdint>
#include <random>

namespace tt {

// Seedable random numbers: integer draws exclude the upper bound, float draws include both bounds.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  int range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen_);
  }
  float range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Both ends reachable: draw on a grid of 2^24 steps that includes the upper bound.
    auto k = std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(gen_);
    return minInclusive + (maxInclusive - minInclusive) * (static_cast<float>(k) / static_cast<float>(1u << 24));
  }
  std::uint64_t next() { return gen_(); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace tt
