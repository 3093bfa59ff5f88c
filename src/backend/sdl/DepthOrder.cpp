#include "backend/sdl/DepthOrder.h"

#include <array>
#include <cstring>

namespace backend::sdl {
namespace {

// A key whose unsigned order is the floats' order reversed: sorting it upwards puts the largest
// depth first.
std::uint32_t farthestFirstKey(float depth) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &depth, sizeof bits);
    std::uint32_t ascending = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return ~ascending;
}

} // namespace

const std::vector<std::uint32_t>& DepthOrder::sort(std::span<const float> depths) {
    entries_.resize(depths.size());
    scratch_.resize(depths.size());
    for (std::size_t i = 0; i < depths.size(); ++i) {
        entries_[i] = {farthestFirstKey(depths[i]), static_cast<std::uint32_t>(i)};
    }
    // Three passes of 11 bits: fewer passes than bytes, and the counts still fit in the cache.
    constexpr int DigitBits = 11;
    constexpr std::uint32_t DigitMask = (1u << DigitBits) - 1;
    for (int shift = 0; shift < 32; shift += DigitBits) {
        std::array<std::uint32_t, (1u << DigitBits) + 1> starts{};
        for (const Entry& entry : entries_) {
            ++starts[((entry.key >> shift) & DigitMask) + 1];
        }
        if (entries_.empty() || starts[((entries_[0].key >> shift) & DigitMask) + 1] == entries_.size()) {
            continue; // every key has the same digit here: the pass would change nothing
        }
        for (std::size_t bucket = 1; bucket < starts.size(); ++bucket) {
            starts[bucket] += starts[bucket - 1];
        }
        for (const Entry& entry : entries_) {
            scratch_[starts[(entry.key >> shift) & DigitMask]++] = entry;
        }
        entries_.swap(scratch_);
    }
    order_.resize(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        order_[i] = entries_[i].index;
    }
    return order_;
}

} // namespace backend::sdl
