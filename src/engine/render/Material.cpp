/*
 * Stores and looks up a material's named properties, one list per value type, so the same name can
 * hold a colour and a float side by side. Every setter here stores first and then takes a fresh
 * revision, even if the value is unchanged.
 */
#include "engine/render/Material.h"

#include <atomic>

namespace engine {
namespace {

template <class List, class T> void put(List& list, std::string_view property, T value) {
    list.put(property, value);
}

// Tests the pointer and not the value, so a stored zero is returned as found and the fallback
// serves just names that are absent.
template <class List, class T> T read(const List& list, std::string_view property, T fallback) {
    const T* found = list.find(property);
    return found ? *found : fallback;
}

} // namespace

std::uint64_t Material::nextRevision() {
    // One counter serves all materials, which keeps revisions distinct between them. Relaxed order
    // is enough because only the uniqueness of the number matters. The first one handed out is 1.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Material::touch() {
    revision_ = nextRevision();
}

bool Material::hasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || vectors_.contains(property) ||
           textureOffsets_.contains(property);
}

void Material::setColor(std::string_view property, Color color) {
    put(colors_, property, color);
    touch();
}
Color Material::getColor(std::string_view property) const {
    return read(colors_, property, Color::clear());
}

void Material::setFloat(std::string_view property, float value) {
    put(floats_, property, value);
    touch();
}
float Material::getFloat(std::string_view property) const {
    return read(floats_, property, 0.0f);
}

void Material::setVector(std::string_view property, Vector4 value) {
    put(vectors_, property, value);
    touch();
}
Vector4 Material::getVector(std::string_view property) const {
    return read(vectors_, property, Vector4{});
}

void Material::setTextureOffset(std::string_view property, Vector2 offset) {
    put(textureOffsets_, property, offset);
    touch();
}
Vector2 Material::getTextureOffset(std::string_view property) const {
    return read(textureOffsets_, property, Vector2::zero());
}

// Unlike getColor, which falls back to clear, this ends in white, so a material with neither
// property counts as opaque.
Color Material::mainColor() const {
    if (const Color* base = colors_.find("_BaseColor")) {
        return *base;
    }
    return read(colors_, "_Color", Color::white());
}

} // namespace engine
