#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// A picture (or, without a sprite, a plain coloured rectangle). A filled image shows only the
// left `fillAmount` (0 to 1) of itself: a progress bar.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    Image() : Graphic(Color::white()) {}

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; only a filled image shows it.
    void setFillAmount(float amount);
    // Shrinks the drawn picture to the sprite's proportions, centred in the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // The part of `localRect` that is drawn, and the matching part of the sprite's texture.
    Rect drawnRect(const Rect& localRect) const;
    Rect sourceRect() const;

    void appendDrawItems(const RectTransform& rect, const Rect& localRect, float groupAlpha,
                         std::vector<UiDrawItem>& out) const override;

private:
    float visibleFraction() const { return type_ == Type::Filled ? fillAmount_ : 1.0f; }

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

} // namespace engine
