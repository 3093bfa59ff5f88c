/*
 * Moves a projectile by setting its transform every frame: elapsed time becomes a path parameter,
 * which the trajectory turns into a position and a yaw.
 */
#include "prototypes/throw/Bullet.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Collaborators.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Clock.h"
#include "prototypes/throw/GameProcessControl.h"
#include "prototypes/throw/TrajectoryControl.h"

void Bullet::start() {
    engine::requireCollaborators(*this, {{"trajectory", trajectory}});
    FlyAlongCurve(0.0f);
}

void Bullet::update() {
    deltaTime = engine::Time::deltaTime();
    // Dividing by the path's length makes `time` count path lengths: at speed 10 on a path of 5, a
    // frame of 0.1 s adds 0.2.
    time += deltaTime * speed / trajectory->arcLength;
    if (time > life) {
        engine::destroy(gameObject()); // it still completes this frame
    }
    if (time < 1.0f) {
        FlyAlongCurve(time);
    } else {
        // The rotation is no longer written here, so forward keeps the heading of the last path
        // step.
        transform()->setPosition(transform()->position() + transform()->forward() * deltaTime * speed);
    }
}

void Bullet::onDestroy() { GameProcessControl::Instance()->CheckWin(); }

void Bullet::FlyAlongCurve(float time) {
    float angle = 0.0f;
    transform()->setPosition(trajectory->GetPathPoint(time, angle));
    transform()->setRotation(engine::Quaternion::euler(0.0f, angle, 0.0f));
}
