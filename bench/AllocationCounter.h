#pragma once
// Counts heap allocations made through operator new, so a benchmark can show
// that a steady-state loop allocates nothing. Include in exactly one file of a
// benchmark executable.

#include <atomic>
#include <cstdlib>
#include <new>

namespace benchsupport {
inline std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t size) {
  benchsupport::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
