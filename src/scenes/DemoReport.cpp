/*
 * Finds the active scene's report by asking its root objects in turn.
 */
#include "scenes/DemoReport.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"

namespace scenes {

const DemoReport* findDemoReport() {
    // A report on a child object is not found, and the first root that has one wins.
    for (engine::GameObject* root : engine::SceneManager::getActiveScene().rootGameObjects()) {
        if (const auto* report = root->getComponent<DemoReport>()) {
            return report;
        }
    }
    return nullptr;
}

} // namespace scenes
