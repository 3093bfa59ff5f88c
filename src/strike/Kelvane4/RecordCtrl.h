#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Kelvane4 {

class Player;

// The replay of a won fight: a re-enactment, not a recording. Every enemy chosen as a target is
// noted once; when the last enemy falls, the striker and the noted enemies go back to their start
// poses, the camera to a fixed viewpoint, and the striker attacks them again one after another at
// normal speed, the last blow in deep slow motion, before the win screen. A banner marks it.
class RecordCtrl : public engine::Component {
public:
    static inline engine::Ref<RecordCtrl> instance;

    std::vector<engine::Ref<Player>> enemyList;
    bool recording = false; // once set it stays set until the scene is loaded again
    engine::Ref<engine::Transform> initCamera;
    bool isOpen = true;
    int index = 0;

    void awake() override;
    void start() override;

    void addEnemy(Player* player);
    void Play(float delayTime);
    void Play();
    // The attack sequence with the lunge, and the one with the dashing kick.
    void attack1();
    void attack();

    engine::Routine delayPlay(float delayTime);
    engine::Routine nextAction1(float time);
    engine::Routine nextAction(float time);
    engine::Routine timeScale();

protected:
    // The sequence the replay plays: the lunge in this variant.
    virtual void replayAttacks();

private:
    // True, with the win screen on its way, once every listed enemy has been attacked again.
    bool replayed();
    // The last blow gets the slow motion.
    void slowTheLastBlow();
};

} // namespace Kelvane4
