/*
 * Works out which part of a rectangle a picture covers and emits at most one draw item for it. The
 * aspect fit comes first, then the fill cut, and the sprite's source rectangle is cut by the same
 * fraction, so a partly filled picture is cropped rather than squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setFillAmount(float amount) {
    fillAmount_ = Mathf::clamp01(amount);
}

Rect Image::drawnRect(const Rect& localRect) const {
    Rect drawn = localRect;
    // Both heights are divisors below, so a zero height skips the fit.
    if (preserveAspect_ && sprite_ && sprite_->rect.height > 0.0f && drawn.height > 0.0f) {
        float spriteAspect = sprite_->rect.width / sprite_->rect.height;
        // The rectangle is wider than the sprite: a square sprite in 200 x 100 is drawn 100 wide,
        // shifted right by 50.
        if (drawn.width / drawn.height > spriteAspect) {
            float width = drawn.height * spriteAspect;
            drawn.x += (drawn.width - width) * 0.5f;
            drawn.width = width;
        } else {
            float height = drawn.width / spriteAspect;
            drawn.y += (drawn.height - height) * 0.5f;
            drawn.height = height;
        }
    }
    // Only the width shrinks, so the left edge stays put as the fill changes.
    drawn.width *= visibleFraction();
    return drawn;
}

Rect Image::sourceRect() const {
    if (!sprite_) {
        return {};
    }
    Rect source = sprite_->rect;
    source.width *= visibleFraction();
    return source;
}

void Image::appendDrawItems(const RectTransform& rect, const Rect& localRect, float groupAlpha,
                            std::vector<UiDrawItem>& out) const {
    Rect drawn = drawnRect(localRect);
    if (drawn.width <= 0.0f || drawn.height <= 0.0f) {
        return;
    }
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Image;
    item.corners = rect.worldCornersOf(drawn);
    item.size = drawn.size();
    item.color = color().withAlpha(color().a * groupAlpha);
    item.sprite = sprite_.get();
    item.source = sourceRect();
    out.push_back(item);
}

} // namespace engine
