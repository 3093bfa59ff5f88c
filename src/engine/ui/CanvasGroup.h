#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Fadable.h"

namespace engine {

class GameObject;

// Governs the UI subtree of its object: its alpha multiplies every graphic below (groups inside
// groups multiply), a non-interactable group switches off the buttons, toggles and sliders
// below, and a group that does not block raycasts lets pointers pass through its whole subtree.
// A disabled group has no effect.
class CanvasGroup : public Component, public Fadable {
public:
    float alpha() const override { return alpha_; }
    // Clamped to [0, 1].
    void setAlpha(float alpha) override;
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // A group takes effect while enabled: a subclass that overrides these calls them.
    void onEnable() override;
    void onDisable() override;

    // Whether every enabled group on the object and its ancestors is interactable.
    static bool interactableAt(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace engine
