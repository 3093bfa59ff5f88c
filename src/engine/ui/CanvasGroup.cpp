#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

template <class Visit> void forEachActiveGroup(const GameObject& object, Visit&& visit) {
    for (const auto& component : object.components()) {
        if (auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            group && group->isActiveAndEnabled()) {
            visit(*group);
        }
    }
}

} // namespace

void CanvasGroup::setAlpha(float alpha) {
    alpha_ = Mathf::clamp01(alpha);
}

float CanvasGroup::alphaOn(const GameObject& object) {
    float alpha = 1.0f;
    forEachActiveGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha(); });
    return alpha;
}

bool CanvasGroup::blocksOn(const GameObject& object) {
    bool blocks = true;
    forEachActiveGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts(); });
    return blocks;
}

bool CanvasGroup::interactableAt(const GameObject& object) {
    for (const Transform* node = object.transform(); node; node = node->parent()) {
        bool interactable = true;
        forEachActiveGroup(*node->gameObject(), [&](const CanvasGroup& group) {
            interactable = interactable && group.interactable();
        });
        if (!interactable) {
            return false;
        }
    }
    return true;
}

} // namespace engine
