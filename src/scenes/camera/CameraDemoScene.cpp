/*
 * Builds the whole camera demo in one call, in stages: resources, objects, components, then the
 * fields that link them. The order matters because each stage uses the results of the earlier
 * ones. The fader and the keys get their references through fields set here, whereas the effect
 * and music controllers are reached by the keys through static instances and need no wiring.
 */
#include "scenes/camera/CameraDemoScene.h"

#include "camera/PlayerCameraControl.h"
#include "camera/PlayerMove.h"
#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "feedback/ScreenFeedback.h"
#include "scenes/camera/CameraDemoKeys.h"
#include "scenes/camera/CameraDemoSounds.h"
#include "scenes/camera/CameraDemoUi.h"
#include "scenes/camera/CameraDemoWorld.h"
#include "scenes/effects/EffectResources.h"
#include "scenes/menu/PauseMenu.h"
#include "tactics/presentation/ObstacleDeal.h"

namespace scenes {

using namespace cameraDemo;

void buildCameraDemoScene() {
    // Resources: the demo brings its own when the game has not registered them.
    engine::ResourceStore& resources = engine::Runtime::current().resources();
    // One prefab stands for the whole effect set: if it is found, none of the set is added again.
    if (!resources.findPrefab("SFX/BloodSplash")) {
        addEffectResources(resources);
    }
    addStandInClips(resources);

    // Objects.
    buildLight();
    PlayerCameraControl* camera = buildOrbitCamera();
    engine::Transform* board = buildBoard();
    std::vector<engine::Transform*> scenery = buildScenery();
    engine::GameObject* fighter = buildFighter(2, 3);
    buildEffectCtrl();
    buildMusicCtrl("bgm");
    DemoLabels labels = buildOverlay(*camera);
    engine::GameObject* services = engine::GameObject::create("SceneServices");

    // Components.
    fighter->addComponent<PlayerMove>();
    services->addComponent<FPSCtrl>();
    auto* fader = services->addComponent<ObstacleDeal>();
    auto* keys = services->addComponent<CameraDemoKeys>();

    // Authored fields and wiring.
    fader->sceneRoot = board;
    // Each scenery root is listed separately for the fader, while the board is given only as its
    // scene root.
    for (engine::Transform* root : scenery) {
        fader->ObstacleRoots.emplace_back(root);
    }
    fader->color1 = {0.55f, 0.55f, 0.6f};
    fader->color2 = {0.35f, 0.35f, 0.4f};
    fader->color3 = {0.8f, 0.8f, 0.85f};
    fader->target = fighter;
    // CameraDemoKeys::start subscribes to this fighter's PlayerMove and writes the status line, so
    // the mover and these fields must be in place before it runs.
    keys->fighter = fighter;
    keys->status = labels.status;
    keys->banner = labels.banner;
    addPauseMenu();
}

} // namespace scenes
