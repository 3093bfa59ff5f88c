/*
 * Registers the group while it is enabled and answers whether an object may be interacted with by
 * walking up its ancestors. One non-interactable group on the way is enough to refuse, even if a
 * nearer group allows it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void CanvasGroup::setAlpha(float alpha) {
    alpha_ = Mathf::clamp01(alpha);
}

void CanvasGroup::onEnable() {
    UiSystem::current().addGroup(*this);
}

void CanvasGroup::onDisable() {
    UiSystem::current().removeGroup(*this);
}

bool CanvasGroup::interactableAt(const GameObject& object) {
    const UiSystem& ui = UiSystem::current();
    for (const Transform* node = object.transform(); node; node = node->parent()) {
        for (const CanvasGroup* group : ui.groupsOn(*node->gameObject())) {
            if (!group->interactable()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace engine
