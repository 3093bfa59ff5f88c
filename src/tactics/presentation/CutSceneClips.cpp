#include "tactics/presentation/CutSceneClips.h"

#include "camera/SphereTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/fighters/Player.h"

namespace {

// The field of view of the board view the camera goes back to, in degrees.
constexpr float BoardFieldOfView = 62.0f;

SphereTransform* mainSphereTransform() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->getComponent<SphereTransform>() : nullptr;
}

} // namespace

void CameraCloseUp::onGraphStart(const engine::PlayableFrame&) {
    sphereTrans = mainSphereTransform();
    Player* fighter = GameCtrl::Instance ? GameCtrl::Instance->mPlayer.get() : nullptr;
    if (!sphereTrans || !fighter) {
        return;
    }
    sphereTrans->parent = fighter->transform();
    sphereTrans->externalControl = true;
}

void CameraCloseUp::onGraphStop(const engine::PlayableFrame&) {
    if (!asset.backToPlayerControl || !sphereTrans) {
        return;
    }
    sphereTrans->parent = nullptr;
    sphereTrans->externalControl = false;
    if (auto* camera = sphereTrans->getComponent<engine::Camera>()) {
        camera->setFieldOfView(BoardFieldOfView);
    }
    sphereTrans->UpdateTransform();
}
