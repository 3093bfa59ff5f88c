#pragma once

#include "engine/scene/Component.h"
#include "tools/recorder/SupportCallback.h"
#include "tools/recorder/SupportTask.h"

#include <functional>
#include <vector>

// The scene's frame-hook service: calls the functions registered in its lists every frame,
// every physics step and after every frame, and runs delayed callbacks. One per scene.
class SupportBehavior : public engine::Component {
public:
    static inline engine::Ref<SupportBehavior> inst;

    CallbackList m_onUpdate;
    CallbackList m_onFixedUpdate;
    CallbackList m_onLateUpdate;
    std::vector<SupportTask> m_cbs;

    void awake() override;
    void update() override;
    // The physics-step list, then the delayed callbacks, newest first.
    void fixedUpdate() override;
    void lateUpdate() override;

    // Runs `cb` once `s` seconds of game time have passed, counted in physics steps.
    void AddCbAfter(float s, std::function<void()> cb);

private:
    void runDueTasks();
};
