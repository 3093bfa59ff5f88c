/*
 * Builds the object that plays the tactics cut scenes: a controller with a manager, a scaler and
 * the TimeLineCtrl, and under it one child with its own director for each clip.
 * buildTacticsTimeLine gathers the two passed objects and the new controller in Streams; player
 * uses them to load and bind each timeline, and the resulting director is stored in the
 * TimeLineCtrl.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "feedback/ScreenFeedback.h"
#include "scenes/tactics/presentation/Presentation.h"
#include "tactics/presentation/TimeLineCtrl.h"
#include "tactics/presentation/TimeLineManager.h"

#include <string>

namespace scenes {
namespace {

using engine::GameObject;
using engine::PlayableDirector;

struct Streams {
    GameObject& canvas;
    GameObject& mainCamera;
    GameObject& controller;
};

// The name is both the child's name and the asset's key: "Slow0" loads "CutScenes/Slow0", so the
// two can't be renamed apart.
PlayableDirector* player(const std::string& name, const Streams& streams) {
    GameObject* object = GameObject::create(name);
    object->transform()->setParent(streams.controller.transform(), false);
    auto* director = object->addComponent<PlayableDirector>();
    director->setPlayableAsset(engine::Resources::load<engine::TimelineAsset>("CutScenes/" + name));
    director->setGenericBinding("UI", &streams.canvas);
    director->setGenericBinding("Camera", &streams.mainCamera);
    director->setGenericBinding("TimeLineManager", &streams.controller);
    return director;
}

} // namespace

TimeLineCtrl* buildTacticsTimeLine(GameObject& canvas, GameObject& mainCamera) {
    GameObject* object = GameObject::create("TimeLineCtrl");
    object->addComponent<TimeLineManager>();
    object->addComponent<TimeScaler>();
    auto* timeLine = object->addComponent<TimeLineCtrl>();
    const Streams streams{canvas, mainCamera, *object};

    timeLine->playable_StartGame = player("StartGame", streams);
    // Appended in number order: Slow0, then Slow1 and Slow2.
    for (int i = 0; i < 3; ++i) {
        timeLine->playableSlowClips.push_back(player("Slow" + std::to_string(i), streams));
    }
    timeLine->playable_EndGame_WIN = player("EndGame_WIN", streams);
    timeLine->playable_EndGame_LOSE = player("EndGame_LOSE", streams);
    // Bound to the jumping fighter's animation when a jump kick is played.
    timeLine->playableJumpKick = player("JumpKick", streams);
    return timeLine;
}

} // namespace scenes
