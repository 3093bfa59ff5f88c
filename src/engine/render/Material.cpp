#include "engine/render/Material.h"

namespace engine {
namespace {

template <class Map, class T> void put(Map& map, std::string_view property, T value) {
    if (auto found = map.find(property); found != map.end()) {
        found->second = value;
    } else {
        map.emplace(std::string(property), value);
    }
}

template <class Map, class T> T read(const Map& map, std::string_view property, T fallback) {
    auto found = map.find(property);
    return found != map.end() ? found->second : fallback;
}

} // namespace

bool Material::hasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || vectors_.contains(property) ||
           textureOffsets_.contains(property);
}

void Material::setColor(std::string_view property, Color color) {
    put(colors_, property, color);
}
Color Material::getColor(std::string_view property) const {
    return read(colors_, property, Color::clear());
}

void Material::setFloat(std::string_view property, float value) {
    put(floats_, property, value);
}
float Material::getFloat(std::string_view property) const {
    return read(floats_, property, 0.0f);
}

void Material::setVector(std::string_view property, Vector4 value) {
    put(vectors_, property, value);
}
Vector4 Material::getVector(std::string_view property) const {
    return read(vectors_, property, Vector4{});
}

void Material::setTextureOffset(std::string_view property, Vector2 offset) {
    put(textureOffsets_, property, offset);
}
Vector2 Material::getTextureOffset(std::string_view property) const {
    return read(textureOffsets_, property, Vector2::zero());
}

Color Material::mainColor() const {
    if (auto base = colors_.find("_BaseColor"); base != colors_.end()) {
        return base->second;
    }
    return read(colors_, "_Color", Color::white());
}

} // namespace engine
