/*
 * Raises an event by name; unknown names add no entry.
 */
#include "tools/AnimationEventManager.h"

void AnimationEventManager::Invoke(const std::string& stringParam) {
    if (auto found = eventDic.find(stringParam); found != eventDic.end()) {
        found->second.raise(stringParam);
    }
}
