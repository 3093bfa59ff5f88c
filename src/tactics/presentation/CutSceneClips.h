#pragma once

#include "engine/scene/Object.h"
#include "engine/timeline/PlayableBehaviour.h"

class SphereTransform;

// The clip asset of a camera close-up: whether the camera goes back to the player's control
// when the clip stops.
struct CameraCloseUpAsset {
    bool backToPlayerControl = false;
};

// Hands the camera to the user's fighter for a close-up and gives it back, with the field of
// view the camera had when the clip began (each board has its own). Pausing does nothing.
class CameraCloseUp : public engine::PlayableBehaviour {
public:
    CameraCloseUpAsset asset;
    engine::Ref<SphereTransform> sphereTrans;
    float levelFieldOfView = 0.0f;

    explicit CameraCloseUp(CameraCloseUpAsset asset) : asset(asset) {}
    void onGraphStart(const engine::PlayableFrame& frame) override;
    void onGraphStop(const engine::PlayableFrame& frame) override;
};

// A marker clip: an empty playable.
class MissionStart : public engine::PlayableBehaviour {};

// A marker clip that only remembers its asset.
class TransformOffset : public engine::PlayableBehaviour {
public:
    struct Asset {};
    explicit TransformOffset(Asset asset) : asset(asset) {}
    Asset asset;
};
