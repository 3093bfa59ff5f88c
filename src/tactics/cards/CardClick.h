#pragma once

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEvents.h"

class CardGo;

namespace engine {
class Text;
}

// On a card's pressable face: a tap (a press and release that barely moved) picks the card for
// click play or lets it go; the card shows the key that picks it and is dimmed while the
// fighter's momentum cannot pay for it.
class CardClick : public engine::Component,
                  public engine::PointerDownHandler,
                  public engine::PointerUpHandler {
public:
    engine::Ref<CardGo> cardGo;
    engine::Ref<engine::Text> keyLabel;
    engine::Ref<engine::GameObject> dimmer;
    // Screen pixels a tap may move between its press and its release.
    float tapSlop = 12.0f;
    // Cards up to this place in the row have a key.
    static constexpr int Keys = 4;

    void start() override;
    void lateUpdate() override;
    void onPointerDown(const engine::PointerEventData& data) override;
    void onPointerUp(const engine::PointerEventData& data) override;

private:
    engine::Vector2 pressedAt_;
    engine::Subscription apSubscription_;
};
