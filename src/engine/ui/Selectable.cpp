/*
 * Works out afresh on each call whether a widget can be operated.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::isInteractable() const {
    // Canvas groups are consulted only once both earlier checks pass.
    return interactable_ && isActiveAndEnabled() && CanvasGroup::interactableAt(*gameObject());
}

} // namespace engine
