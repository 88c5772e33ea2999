#pragma once
// Heap allocations made by this process so far: the bench binary replaces the global operator new to
// count them, so a benchmark can tell how many a frame makes.
#include <cstdint>

namespace tt::bench {

std::uint64_t allocations();

// Allocations made between construction and count(), on every thread.
class AllocationCounter {
 public:
  AllocationCounter() : start_(allocations()) {}
  std::uint64_t count() const { return allocations() - start_; }

 private:
  std::uint64_t start_;
};

}  // namespace tt::bench
