#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

// A named picture: a rectangle of a texture (in pixels, origin at the texture's top-left).
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;

    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> fromTexture(std::string name, std::shared_ptr<Texture> texture) {
        Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        return std::make_shared<Sprite>(Sprite{std::move(name), std::move(texture), whole});
    }
};

} // namespace engine
