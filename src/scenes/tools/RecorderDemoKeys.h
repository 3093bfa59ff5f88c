#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "scenes/DemoReport.h"

#include <string>
#include <vector>

namespace engine {
class Text;
} // namespace engine

namespace scenes::recorderDemo {

class BouncingBodies;

// The demo's keys: R starts recording the roots and stops it again, 1 and 2 replay the recording
// at 1x and 2x, Space throws the bodies up. While a recording exists, pale copies show where it
// began, which is where the replay leaves every object.
class RecorderDemoKeys : public DemoReport {
public:
    std::vector<engine::Ref<engine::GameObject>> roots;
    engine::Ref<BouncingBodies> bodies;
    engine::Ref<engine::Text> status;
    engine::Ref<engine::Text> banner;

    void start() override;
    void update() override;
    std::string summary(std::int64_t frames) const override;

    enum class Phase { Idle, Recording, Recorded, Replaying };
    Phase phase = Phase::Idle;

private:
    struct Pose {
        engine::Ref<engine::Transform> item;
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    struct Outcome {
        float recorded = 0.0f; // seconds of game time
        float speed = 1.0f;
        float replayed = 0.0f; // seconds of real time
        int objects = 0;
        int backAtStart = 0;
    };

    void startRecording();
    void stopRecording();
    void replay(float speed);
    void replayEnded();
    void placeGhosts();
    void removeGhosts();
    void showStatus();
    std::vector<engine::GameObject*> liveRoots() const;

    std::vector<Pose> starts;
    std::vector<engine::Ref<engine::GameObject>> ghosts;
    std::vector<Outcome> outcomes;
    std::string message = "Press R to record";
    float recordingSince = 0.0f;
    float recordedFor = 0.0f;
    float replaySince = 0.0f;
    float replaySpeed = 1.0f;
};

} // namespace scenes::recorderDemo
