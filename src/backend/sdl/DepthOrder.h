#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace backend::sdl {

// The order to draw shapes in for the painter's algorithm: the farthest first, shapes at equal
// depth in the order they were listed. A radix sort: linear in the count, and stable, which
// keeps a canvas's widgets (all at the canvas's depth) in their hierarchy order. The buffers are
// kept from call to call.
class DepthOrder {
public:
    // Indices into `depths`, farthest first. Depths must not be NaN.
    const std::vector<std::uint32_t>& sort(std::span<const float> depths);

private:
    struct Entry {
        std::uint32_t key;
        std::uint32_t index;
    };
    std::vector<Entry> entries_;
    std::vector<Entry> scratch_;
    std::vector<std::uint32_t> order_;
};

} // namespace backend::sdl
