#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace Kelvane4 {

// The strike camera rig: it trails the striker from behind and above while it runs (in the run
// mode only), swings to watch the striker's hip once it dies, and can be parked at a fixed pose
// for the replay. It sets the position and rotation of its own object.
class CameraCtrl : public engine::Component {
public:
    static inline engine::Ref<CameraCtrl> instance;

    engine::Ref<engine::Transform> target;
    engine::Vector3 follwOffset{0.0f, 2.0f, -2.0f}; // along the right, up and forward axes
    engine::Vector3 lookOffset{0.0f, 1.0f, 0.0f};   // in world space
    float moveSpeed = 1.0f;                           // per second of scaled time
    float rotateSpeed = 1.0f;                         // per second of scaled time
    bool isFollw = true;
    bool faseMove = false;
    bool dirFixed = false;
    bool playerDiedd = false;

    void awake() override;
    void start() override;
    void update() override;

    void FollwePlayer(bool init);
    void playerDied();
    void setTarget(engine::Transform* t);
    void setCameraTran(engine::Vector3 pos, engine::Quaternion rot);

protected:
    // The frame's camera step: following the striker, or watching its hip once it has died.
    void cameraStep();
    // The offset runs along the world's axes instead of the target's.
    virtual bool usesWorldAxes() const { return dirFixed; }
    // The camera sits exactly on the offset point every frame instead of easing towards it.
    virtual bool placesExactly() const { return faseMove; }

private:
    void lookFromHereAt(engine::Vector3 point, float factor);
};

} // namespace Kelvane4
