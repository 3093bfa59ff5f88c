#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// How a surface looks: named colour, float, vector and texture-offset properties plus a main
// texture. A material has the properties that were set on it, so a template material made by a
// scene declares the properties its look needs. A material is a value: copying one gives an
// independent material.
class Material {
public:
    static constexpr std::string_view MainTextureProperty = "_MainTex";

    explicit Material(std::string name = "Default-Material") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) {
        name_ = std::move(name);
        touch();
    }

    // Changes with every setter, to a number no other state of any material had: a caller that
    // noted it may skip setting again what it set, as long as it reads the same. A copy carries
    // it, as it carries the properties.
    std::uint64_t revision() const { return revision_; }

    bool hasProperty(std::string_view property) const;

    void setColor(std::string_view property, Color color);
    // Clear (0, 0, 0, 0) when the property was never set.
    Color getColor(std::string_view property) const;
    void setFloat(std::string_view property, float value);
    // 0 when the property was never set.
    float getFloat(std::string_view property) const;
    void setVector(std::string_view property, Vector4 value);
    // Zero when the property was never set.
    Vector4 getVector(std::string_view property) const;
    // Shift of a texture's coordinates, in texture widths and heights.
    void setTextureOffset(std::string_view property, Vector2 offset);
    Vector2 getTextureOffset(std::string_view property) const;
    Vector2 mainTextureOffset() const { return getTextureOffset(MainTextureProperty); }
    void setMainTextureOffset(Vector2 offset) { setTextureOffset(MainTextureProperty, offset); }

    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::shared_ptr<Texture> texture) {
        mainTexture_ = std::move(texture);
        touch();
    }

    // The colour the surface is drawn in: "_BaseColor" if set, else "_Color", else white.
    Color mainColor() const;
    // Drawn blended over what is behind when the main colour is not fully opaque.
    bool isTransparent() const { return mainColor().a < 1.0f; }

private:
    void touch();

    // A material holds a handful of properties, read and set every frame: a look along a short
    // list beats a tree.
    template <class T> class Properties {
    public:
        const T* find(std::string_view property) const {
            for (const auto& [name, value] : entries_) {
                if (name == property) {
                    return &value;
                }
            }
            return nullptr;
        }
        bool contains(std::string_view property) const { return find(property) != nullptr; }
        void put(std::string_view property, T value) {
            for (auto& [name, stored] : entries_) {
                if (name == property) {
                    stored = value;
                    return;
                }
            }
            entries_.emplace_back(std::string(property), value);
        }

    private:
        std::vector<std::pair<std::string, T>> entries_;
    };

    std::string name_;
    Properties<Color> colors_;
    Properties<float> floats_;
    Properties<Vector4> vectors_;
    Properties<Vector2> textureOffsets_;
    std::shared_ptr<Texture> mainTexture_;
    std::uint64_t revision_ = nextRevision();

    static std::uint64_t nextRevision();
};

} // namespace engine
