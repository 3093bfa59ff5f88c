#pragma once

#include <cstddef>

// Counts heap allocations of the whole program (operator new is replaced in AllocationCounter.cpp).
namespace bench {
std::size_t allocationCount();
} // namespace bench
