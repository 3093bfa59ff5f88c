/*
 * Declares the card widget of the hand, which ties a shared Card record to its UI parts. The
 * record arrives through init, and the select and show pairs then change only the look, not the
 * card.
 */
#pragma once

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "tactics/cards/Card.h"

#include <cstdint>
#include <memory>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
struct Sprite;
} // namespace engine

// Names the fade in progress; none means that no fade is running, not that the background is
// hidden.
enum class bgAnim : std::int32_t { none = 0, showing = 1, hiding = 2 };

// A card in the hand: shows the card and colours its cost by whether the fighter can pay it.
class CardGo final : public engine::Component {
public:
    // Empty until init sets it.
    CardRef cardEntity;
    engine::Ref<engine::Text> cardName;
    engine::Ref<engine::Text> AP;
    engine::Ref<engine::Text> attack;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::CanvasGroup> bgGroup;
    engine::Ref<engine::Image> ApImg;
    std::shared_ptr<engine::Sprite> selectBgSprite;
    std::shared_ptr<engine::Sprite> unSelectBgSprite;
    std::shared_ptr<engine::Sprite> selectApSprite;
    std::shared_ptr<engine::Sprite> unSelectApSprite;
    // Set by onDestroy so that a late momentum change leaves the cost label alone.
    bool isDestroyed = false;
    bgAnim bganim = bgAnim::none;

    void init(CardRef cardEntity);
    void start() override;
    void onDestroy() override;
    void select();
    void unSelect();
    void show();
    void hide();

private:
    void fade(float alpha, bgAnim state);

    engine::Subscription apSubscription_;
};
