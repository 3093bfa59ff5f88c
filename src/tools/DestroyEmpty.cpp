/*
 * Checks the child count each frame; an object that never had children goes too.
 */
#include "tools/DestroyEmpty.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

void DestroyEmpty::update() {
    if (transform()->childCount() == 0) {
        engine::destroy(gameObject());
    }
}
