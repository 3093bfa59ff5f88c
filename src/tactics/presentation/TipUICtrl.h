/*
 * Shows one line of text for a fixed time, then hides it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <string>

namespace engine {
class Text;
}

// A short-lived tip line ("Not enough momentum！").
class TipUICtrl : public engine::Component {
public:
    static inline engine::Ref<TipUICtrl> instance;

    engine::Ref<engine::Text> tipText;

    void awake() override;
    void start() override;
    void show(const std::string& str);
    void hide();

private:
    engine::Routine showForAWhile();

    // Kept so a new tip can stop the earlier countdown, which would otherwise hide it early.
    engine::RoutineHandle tipRoutine_;
};
