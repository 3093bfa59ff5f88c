/*
 * Runs a small state machine over the recorder: Idle, Recording, Recorded, Replaying and back to
 * Idle. The poses saved in starts when a recording begins serve twice, first to place the pale
 * copies and then to check where the replay left each object. Each finished replay adds an
 * Outcome, which summary() prints. The phase decides which keys act and what the banner shows.
 */
#include "scenes/tools/RecorderDemoKeys.h"

#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Collaborators.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "scenes/tools/BouncingBodies.h"
#include "tools/recorder/Recorder.h"

#include <cstdio>

namespace scenes::recorderDemo {
namespace {

using engine::KeyCode;

constexpr float GhostAlpha = 0.3f;
const engine::Color GhostColour{0.75f, 0.95f, 1.0f, GhostAlpha};
const engine::Color RecordingColour{1.0f, 0.25f, 0.2f, 1.0f};
const engine::Color ReplayColour{0.35f, 1.0f, 0.45f, 1.0f};

// The precision is passed in through the asterisk: 2.04 gives "2.0 s" by default and "2.04 s" with
// two decimals.
std::string seconds(float value, int decimals = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f s", decimals, static_cast<double>(value));
    return text;
}

// The exact comparison works because the keys pass the literals 1.0f and 2.0f, which are stored
// unchanged; other speeds would read as "1x".
std::string speedName(float speed) { return speed == 2.0f ? "2x" : "1x"; }

} // namespace

void RecorderDemoKeys::start() {
    engine::requireCollaborators(*this, {{"bodies", bodies}, {"status", status}, {"banner", banner}});
    showStatus();
}

void RecorderDemoKeys::update() {
    // Keys are ignored during a replay, so neither a new recording nor a second replay can start
    // before replayEnded() has run. Otherwise one key acts per frame, R first.
    if (phase != Phase::Replaying) {
        if (engine::Input::getKeyDown(KeyCode::R)) {
            phase == Phase::Recording ? stopRecording() : startRecording();
        } else if (engine::Input::getKeyDown(KeyCode::Alpha1)) {
            replay(1.0f);
        } else if (engine::Input::getKeyDown(KeyCode::Alpha2)) {
            replay(2.0f);
        } else if (engine::Input::getKeyDown(KeyCode::Space)) {
            bodies->launch();
        }
    }
    showStatus();
}

// Drops empty references, so that callers can use the pointers without checking them.
std::vector<engine::GameObject*> RecorderDemoKeys::liveRoots() const {
    std::vector<engine::GameObject*> live;
    for (const engine::Ref<engine::GameObject>& root : roots) {
        if (root) {
            live.push_back(root.get());
        }
    }
    return live;
}

// The old copies go first, then starts is filled, because placeGhosts() builds the new copies from
// it. Only the direct children of each root are noted, in world space, and before the recorder is
// started.
void RecorderDemoKeys::startRecording() {
    removeGhosts();
    starts.clear();
    for (engine::GameObject* root : liveRoots()) {
        for (engine::Transform* item : root->transform()->children()) {
            starts.push_back({item, item->position(), item->rotation()});
        }
    }
    Recorder::Record(liveRoots());
    placeGhosts();
    recordingSince = engine::Time::time();
    phase = Phase::Recording;
    message = "Recording: the pale copies show where it began";
}

void RecorderDemoKeys::stopRecording() {
    Recorder::StopRecord();
    recordedFor = engine::Time::time() - recordingSince;
    phase = Phase::Recorded;
    message = "Recorded " + seconds(recordedFor) + ": press 1 or 2 to replay";
}

// A replay stops a recording that is still running; with nothing recorded it ends at once.
void RecorderDemoKeys::replay(float speed) {
    // stopRecording() moves the phase to Recorded, so pressing 1 or 2 while recording passes the
    // next check as well. After a finished replay the phase is Idle, so another replay needs a new
    // recording.
    if (phase == Phase::Recording) {
        stopRecording();
    }
    if (phase != Phase::Recorded) {
        message = "Nothing recorded yet: press R first";
        return;
    }
    // The state is set before the recorder is called: replayEnded() reads replaySpeed and
    // replaySince and sets the phase to Idle, which a later assignment here could overwrite. The
    // callback holds a plain this, so the component must still exist when it runs.
    phase = Phase::Replaying;
    replaySpeed = speed;
    replaySince = engine::Time::unscaledTime();
    message = "Replaying at " + speedName(speed) + ": watch everything come back to the pale copies";
    Recorder::ReplayRecord(speed, [this] { replayEnded(); });
}

// An item whose reference has become empty still counts in objects but not in backAtStart, so
// losing one of five gives at best "4 of 5".
void RecorderDemoKeys::replayEnded() {
    Outcome outcome{recordedFor, replaySpeed, engine::Time::unscaledTime() - replaySince,
                    static_cast<int>(starts.size()), 0};
    for (const Pose& pose : starts) {
        if (pose.item && pose.item->position() == pose.position && pose.item->rotation() == pose.rotation) {
            ++outcome.backAtStart;
        }
    }
    outcomes.push_back(outcome);
    removeGhosts();
    phase = Phase::Idle;
    message = "Replayed at " + speedName(replaySpeed) + " in " + seconds(outcome.replayed, 2) + ": " +
              std::to_string(outcome.backAtStart) + " of " + std::to_string(outcome.objects) +
              " objects back where recording began";
}

void RecorderDemoKeys::placeGhosts() {
    for (const Pose& pose : starts) {
        if (!pose.item) {
            continue;
        }
        // Only the child is copied, not the root that carries the moving component, so the copy
        // stays where it is put. The world scale keeps its size right even when the root is
        // scaled.
        engine::GameObject* ghost = engine::instantiate(*pose.item->gameObject(), pose.position, pose.rotation);
        ghost->transform()->setLocalScale(pose.item->lossyScale());
        for (engine::MeshRenderer* renderer : ghost->getComponentsInChildren<engine::MeshRenderer>()) {
            renderer->material().setColor("_Color", GhostColour);
        }
        ghosts.emplace_back(ghost);
    }
}

void RecorderDemoKeys::removeGhosts() {
    for (const engine::Ref<engine::GameObject>& ghost : ghosts) {
        if (ghost) {
            engine::destroy(ghost.get());
        }
    }
    ghosts.clear();
}

// Runs every frame after the keys are handled, so a change of phase shows at once. The recording
// clock uses game time and the replay clock unscaled time, matching the moments stored in
// recordingSince and replaySince.
void RecorderDemoKeys::showStatus() {
    status->setText(message);
    if (phase == Phase::Recording) {
        banner->setText("REC " + seconds(engine::Time::time() - recordingSince));
        banner->setColor(RecordingColour);
    } else if (phase == Phase::Replaying) {
        banner->setText("REPLAY " + speedName(replaySpeed) + " " +
                        seconds(engine::Time::unscaledTime() - replaySince));
        banner->setColor(ReplayColour);
    } else {
        banner->setText("");
    }
}

// Lists the outcomes in the order the replays ended; with none, the line stops after "0
// replay(s)".
std::string RecorderDemoKeys::summary(std::int64_t frames) const {
    std::string line = "RecorderDemo: " + std::to_string(frames) + " frames; " + std::to_string(outcomes.size()) +
                       " replay(s)";
    for (const Outcome& outcome : outcomes) {
        line += "; " + seconds(outcome.recorded, 2) + " recorded, replayed at " + speedName(outcome.speed) + " in " +
                seconds(outcome.replayed, 2) + ", " + std::to_string(outcome.backAtStart) + " of " +
                std::to_string(outcome.objects) + " objects back where recording began";
    }
    return line;
}

} // namespace scenes::recorderDemo
