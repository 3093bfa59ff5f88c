/*
 * Lends the main camera to a cutscene. Starting the clip saves the field of view, ties the
 * camera's SphereTransform to the player's fighter and raises externalControl; stopping it undoes
 * all this from the saved values, so the stop relies on an earlier start.
 */
#include "tactics/presentation/CutSceneClips.h"

#include "camera/SphereTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/fighters/Player.h"

namespace {

SphereTransform* mainSphereTransform() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->getComponent<SphereTransform>() : nullptr;
}

} // namespace

void CameraCloseUp::onGraphStart(const engine::PlayableFrame&) {
    sphereTrans = mainSphereTransform();
    if (engine::Camera* camera = engine::Camera::main()) {
        levelFieldOfView = camera->fieldOfView();
    }
    Player* fighter = GameCtrl::Instance ? GameCtrl::Instance->mPlayer.get() : nullptr;
    if (!sphereTrans || !fighter) {
        return;
    }
    sphereTrans->parent = fighter->transform();
    sphereTrans->externalControl = true;
}

void CameraCloseUp::onGraphStop(const engine::PlayableFrame&) {
    // Without backToPlayerControl the camera stays tied to the fighter and under external control
    // after the clip.
    if (!asset.backToPlayerControl || !sphereTrans) {
        return;
    }
    sphereTrans->parent = nullptr;
    sphereTrans->externalControl = false;
    if (auto* camera = sphereTrans->getComponent<engine::Camera>()) {
        camera->setFieldOfView(levelFieldOfView);
    }
    sphereTrans->UpdateTransform();
}
