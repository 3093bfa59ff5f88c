/*
 * Draws a chevron texture pixel by pixel and wraps it in a prefab for a short-lived arrow on the
 * ground. An instance is a holder with one textured quad under it; the quad carries the scrolling
 * effect, and a tween lowers its alpha over the same time. The texture is made once per template
 * and shared by the arrows that come from it.
 */
#include "scenes/curve/ArrowEffect.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "prototypes/curve/Arrow.h"
#include "scenes/SceneKit.h"
#include "tools/DestroyEmpty.h"

#include <cstdlib>
#include <memory>

namespace scenes::curveDemo {
namespace {

using engine::Color;

constexpr int TextureWidth = 64;
constexpr int TextureHeight = 32;
constexpr int Chevrons = 2;
const Color ArrowColour{1.0f, 0.55f, 0.1f, 1.0f};

// Chevrons pointing to the right (+u) on a clear ground, brighter towards their tips.
std::shared_ptr<engine::Texture> chevronTexture() {
    auto texture = engine::Texture::solid("Chevrons", TextureWidth, TextureHeight, Color::clear());
    // One chevron takes 64 / 2 = 32 pixels. The width must be a multiple of this, or the pattern
    // would show a break where the scrolling texture repeats.
    constexpr int Period = TextureWidth / Chevrons;
    constexpr int Thickness = 12;
    for (int y = 0; y < TextureHeight; ++y) {
        int fromMiddle = std::abs(y - TextureHeight / 2);
        for (int x = 0; x < TextureWidth; ++x) {
            // Shifting each row by its distance from the middle bends the bar into a chevron. In
            // the middle row pixels 32 to 43 are lit, but in row 0, which is 16 away, it is 16 to
            // 27, so the arms trail behind the tip.
            int along = (x + fromMiddle) % Period;
            if (along < Thickness) {
                // Rises from 0.6 at the trailing edge to about 0.97 at the leading one.
                float brightness = 0.6f + 0.4f * static_cast<float>(along) / Thickness;
                texture->setPixel(x, y, Color{brightness, brightness, brightness, 1.0f});
            }
        }
    }
    return texture;
}

} // namespace

engine::Prefab arrowTemplate() {
    // The lambda keeps a shared pointer, so the texture lives as long as the prefab does.
    std::shared_ptr<engine::Texture> chevrons = chevronTexture();
    return engine::Prefab("Arrow", [chevrons] {
        // The quad faces -z: turned face up, its texture's u runs along local x. The strip removes
        // itself; the holder follows once it is empty.
        engine::GameObject* arrow = makeGroup("Arrow", nullptr);
        arrow->addComponent<DestroyEmpty>();
        engine::GameObject* strip = makeShape("Strip", arrow->transform(),
                                              {engine::PrimitiveType::Quad, {0.0f, 0.08f, 0.0f}, {5.0f, 2.0f, 1.0f},
                                               engine::Quaternion::euler(90.0f, 0.0f, 0.0f), ArrowColour});
        auto* renderer = strip->getComponent<engine::MeshRenderer>();
        renderer->material().setMainTexture(chevrons);
        auto* effect = strip->addComponent<Arrow>();
        effect->textureSpeed = 1.5f;
        // The same constant times the fade below, so the strip is fully clear when its life ends.
        effect->lifeSpan = ArrowLifeSpan;
        // The tween may outlast the strip, which removes itself at about the same moment. The Ref
        // turns false once the renderer is gone, and the callback then does nothing.
        engine::Ref<engine::MeshRenderer> fading = renderer;
        engine::tween::value(*renderer, 1.0f, 0.0f, ArrowLifeSpan, [fading](float alpha) {
            if (fading) {
                fading->material().setColor("_Color", ArrowColour.withAlpha(alpha));
            }
        });
        return arrow;
    });
}

} // namespace scenes::curveDemo
