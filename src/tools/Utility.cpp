/*
 * Builds layer masks from powers of two, which IntPower computes by repeated squaring.
 */
#include "tools/Utility.h"

#include <cstdint>

int Utility::LayerMaskCalculate(std::span<const int> layers) {
    int mask = 0;
    for (int layer : layers) {
        // Layers 0 and 3 give 1 | 8 = 9. Layer 32 adds nothing because its power wraps to 0.
        mask |= layer < 0 ? 0 : IntPower(2, layer);
    }
    return mask;
}

int Utility::IntPower(int f, int p) {
    if (p == 0) {
        return 1;
    }
    if (p < 0) {
        return f > 1 || f < -1 ? 0 : f;
    }
    // Unsigned arithmetic wraps where signed would overflow; squaring keeps large powers quick.
    std::uint32_t base = static_cast<std::uint32_t>(f);
    std::uint32_t result = 1;
    // For 3 to the power 5 (binary 101), the set bits multiply in 3 and 81, which makes 243.
    for (auto exponent = static_cast<std::uint32_t>(p); exponent > 0; exponent >>= 1) {
        if (exponent & 1u) {
            result *= base;
        }
        base *= base;
    }
    return static_cast<int>(result);
}
