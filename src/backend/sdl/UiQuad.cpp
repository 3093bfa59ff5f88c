/*
 * Works out the four corners, texture coordinates, texture and tint that one UI item needs,
 * choosing between an image path and a text path. An image keeps the item's own corners and picks
 * a part of its sprite's texture. A text gets a smaller or larger quad of its own, placed inside
 * the item's rectangle and carried along with any turn or scaling of it.
 */
#include "backend/sdl/UiQuad.h"

namespace backend::sdl {
namespace {

bool resolveImage(const engine::UiDrawItem& item, TextureCache& textures, UiQuad& out) {
    out.corners = item.corners;
    out.color = item.color;
    // Without a usable sprite the texture stays null and the quad is a plain area of the item's
    // colour.
    out.texture = nullptr;
    out.uv = {};
    out.textWidth = 0;
    out.textHeight = 0;
    const engine::Sprite* sprite = item.sprite;
    if (sprite && sprite->texture && sprite->texture->width() > 0 && sprite->texture->height() > 0) {
        out.texture = textures.get(sprite->texture);
        auto width = static_cast<float>(sprite->texture->width());
        auto height = static_cast<float>(sprite->texture->height());
        // The source rectangle is in texture pixels: 32 to 64 of a texture 128 wide becomes 0.25
        // to 0.5. yMin is the upper edge here, as SDL counts from the top.
        float left = item.source.xMin() / width;
        float right = item.source.xMax() / width;
        float top = item.source.yMin() / height;
        float bottom = item.source.yMax() / height;
        out.uv = {engine::Vector2{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    }
    return item.color.a > 0.0f;
}

// A point of the item's rectangle, in units from its bottom-left corner, carried onto its quad.
engine::Vector3 onQuad(const engine::UiDrawItem& item, float x, float y) {
    const auto& c = item.corners;
    // Corner 0 to 3 is the bottom edge and 0 to 1 the left one. The size must not be zero, which
    // resolveText checks before calling.
    return c[0] + (c[3] - c[0]) * (x / item.size.x) + (c[1] - c[0]) * (y / item.size.y);
}

bool resolveText(const engine::UiDrawItem& item, float textScale, TextCache& texts, UiQuad& out) {
    if (item.color.a <= 0.0f || item.size.x <= 0.0f || item.size.y <= 0.0f) {
        return false;
    }
    const CachedText* text = texts.get(item, textScale);
    if (!text) {
        return false;
    }
    // Back from texture pixels to the rectangle's units, by the scale the cached text reports: 300
    // pixels at scale 2 are 150 units.
    float width = static_cast<float>(text->width) / text->scale;
    float height = static_cast<float>(text->height) / text->scale;
    engine::Vector2 anchor = engine::anchorFraction(item.alignment);
    // The anchor shares out the spare room: 150 units of text in 200 with a fraction of 0.5 start
    // at 25. A text too wide gives a negative start and sticks out.
    float left = (item.size.x - width) * anchor.x;
    float bottom = (item.size.y - height) * anchor.y;
    out.corners = {onQuad(item, left, bottom), onQuad(item, left, bottom + height),
                   onQuad(item, left + width, bottom + height), onQuad(item, left + width, bottom)};
    out.uv = {engine::Vector2{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    out.texture = text->texture.get();
    // White leaves the texture's own colours as they are; only the item's alpha is applied.
    out.color = engine::Color::white().withAlpha(item.color.a);
    out.textWidth = text->width;
    out.textHeight = text->height;
    return true;
}

} // namespace

// Any kind other than Image is taken as text, and textScale matters only there.
bool resolveUiItem(const engine::UiDrawItem& item, float textScale, TextureCache& textures, TextCache& texts,
                   UiQuad& out) {
    return item.kind == engine::UiDrawItem::Kind::Image ? resolveImage(item, textures, out)
                                                        : resolveText(item, textScale, texts, out);
}

} // namespace backend::sdl
