#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 physics layers of the project and masks over them. A mask is a plain int with bit n
// set for layer n, so games combine masks with ordinary bit arithmetic. The table of layer
// names lives in LayerMask.cpp.
class LayerMask {
public:
    static constexpr int LayerCount = 32;

    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;

    // -1 for a name no layer has (the empty name included).
    static int nameToLayer(std::string_view name);
    // "" for an unnamed layer or an index outside 0..31.
    static std::string layerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int getMask(std::initializer_list<std::string_view> names);
    template <class... Names> static int getMask(Names... names) {
        return getMask({std::string_view(names)...});
    }

    static constexpr int maskOf(int layer) { return layer >= 0 && layer < LayerCount ? 1 << layer : 0; }
    static constexpr bool contains(int mask, int layer) { return (mask & maskOf(layer)) != 0; }
};

} // namespace engine
