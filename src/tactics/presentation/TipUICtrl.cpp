#include "tactics/presentation/TipUICtrl.h"

#include "engine/scene/Collaborators.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace {

constexpr float TipSeconds = 3.0f;

} // namespace

void TipUICtrl::awake() {
    instance = this;
}

void TipUICtrl::start() {
    engine::requireCollaborators(*this, {{"tipText", tipText}});
}

// A new tip gets its full time, however long the previous one still had.
void TipUICtrl::show(const std::string& str) {
    tipText->setText(str);
    stopRoutine(tipRoutine_);
    tipRoutine_ = startRoutine(showForAWhile());
}

void TipUICtrl::hide() {
    tipText->gameObject()->setActive(false);
}

engine::Routine TipUICtrl::showForAWhile() {
    tipText->gameObject()->setActive(true);
    co_await engine::wait(TipSeconds);
    hide();
}
