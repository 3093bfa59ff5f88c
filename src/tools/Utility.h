#pragma once

#include <span>

// Two number functions.
class Utility {
public:
    // The layer mask of `layers`: bit n for layer n; negative layers and layers from 32 on add
    // nothing.
    static int LayerMaskCalculate(std::span<const int> layers);
    // `f` to the power `p` in 32-bit integers (wrapping like them). A negative power gives 0 when
    // |f| > 1 and `f` itself otherwise.
    static int IntPower(int f, int p);
};
