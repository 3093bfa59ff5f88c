#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "tactics/board/GridsCtrl.h"

#include <cstdint>

class CardGo;

enum class scalerAnim : std::int32_t { none = 0, one = 1, bigger = 2, less = 3 };

// The pressable part of a card widget: turns press, drag and release into selecting, aiming
// and playing the card.
class cardBtnEvent : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::DragHandler,
                     public engine::PointerUpHandler,
                     public engine::EndDragHandler,
                     public engine::PointerExitHandler {
public:
    engine::Ref<CardGo> cardGo;
    engine::Rect rectTrans;
    int index = 0;
    float tipDistance = 0.0f;
    scalerAnim sAnim = scalerAnim::none;

    void start() override;
    void initIndex();
    void onScalerAnim(float scaler);

    void OnPointerDown(const engine::PointerEventData& eventData);
    void OnDrag(const engine::PointerEventData& eventData);
    void OnPointerUp(const engine::PointerEventData& eventData);
    void OnEndDrag(const engine::PointerEventData& eventData);
    void OnPointerExit(const engine::PointerEventData& eventData);

    // The event system's calls, under the names the card game uses above.
    void onPointerDown(const engine::PointerEventData& d) override { OnPointerDown(d); }
    void onDrag(const engine::PointerEventData& d) override { OnDrag(d); }
    void onPointerUp(const engine::PointerEventData& d) override { OnPointerUp(d); }
    void onEndDrag(const engine::PointerEventData& d) override { OnEndDrag(d); }
    void onPointerExit(const engine::PointerEventData& d) override { OnPointerExit(d); }

    // The radius of a drop on a cell, as a press measures it.
    void measureTipDistance();
    // The last highlighted cell, in area order, within `tipDistance` of a screen point; null if
    // none.
    Grid* targetAt(engine::Vector2 screenPoint) const;
    // Aims the card at `target` as a drag step does: highlights the cells it would act on and
    // makes them the drag result.
    void aimAt(Grid* target);

private:
    // The target under the finger, which the pressable part follows during a drag.
    Grid* findTarget() const;
    // Highlights the cells the card would act on around `target` and returns them.
    GridList dragResult(Grid* target) const;
};
