#include "camera/PlayerCameraControl.h"
#include "camera/SphereTransform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/timeline/Binding.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/CanvasGroup.h"
#include "feedback/ScreenFeedback.h"
#include "scenes/tactics/presentation/Presentation.h"
#include "tactics/presentation/CutSceneClips.h"
#include "tactics/presentation/GameoverUICtrl.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

namespace scenes {
namespace {

using engine::AnimationCurve;
using engine::GameObject;
using engine::Object;
using engine::PlayableFrame;
using engine::TimelineAsset;
using engine::Vector3;

constexpr double OpeningSeconds = 3.0;

// Sweeps the camera in from far, high and to one side onto the board view of the orbit camera,
// which it hands back at the end. Bound to the main camera.
class OpeningSweep final : public engine::PlayableBehaviour {
public:
    void processFrame(const PlayableFrame& frame) override {
        auto* sphere = engine::bindingAs<SphereTransform>(frame.binding);
        PlayerCameraControl* board = PlayerCameraControl::instance.get();
        if (!sphere || !board) {
            return;
        }
        const float t = engine::Mathf::clamp01(static_cast<float>(frame.localTime / frame.duration));
        const float remaining = 1.0f - t * t * (3.0f - 2.0f * t);
        sphere->parent = nullptr;
        sphere->externalControl = true;
        sphere->target = board->target;
        sphere->offset = board->offset;
        sphere->distance = board->distance * (1.0f + 0.8f * remaining);
        // Degrees: from nearer overhead and a third of a turn round, onto the board's own angles.
        sphere->angle = board->angle + Vector3{-20.0f * remaining, -120.0f * remaining, 0.0f};
        sphere->angle.x = std::max(sphere->angle.x, 1.0f);
    }

    void onGraphStop(const PlayableFrame& frame) override {
        auto* sphere = engine::bindingAs<SphereTransform>(frame.binding);
        if (!sphere) {
            return;
        }
        sphere->externalControl = false;
        sphere->UpdateTransform();
    }
};

GameoverUICtrl* resultScreenUnder(Object* bound) {
    auto* canvas = engine::bindingAs<GameObject>(bound);
    return canvas ? canvas->getComponentInChildren<GameoverUICtrl>(true) : nullptr;
}

// The result screen's alpha; the screen takes input and blocks touches once fully shown.
bool revealResultScreen(Object& bound, float alpha) {
    GameoverUICtrl* screen = resultScreenUnder(&bound);
    if (!screen || !screen->cg) {
        return false;
    }
    const bool fullyShown = alpha >= 1.0f;
    screen->cg->setAlpha(alpha);
    screen->cg->setInteractable(fullyShown);
    screen->cg->setBlocksRaycasts(fullyShown);
    return true;
}

// Shows the win or the lose panel of the result screen as the ending starts.
class ResultPanelChoice final : public engine::PlayableBehaviour {
public:
    explicit ResultPanelChoice(bool win) : win_(win) {}

    void onGraphStart(const PlayableFrame& frame) override {
        GameoverUICtrl* screen = resultScreenUnder(frame.binding);
        if (!screen || !screen->winPanel || !screen->losePanel) {
            return;
        }
        screen->winPanel->setActive(win_);
        screen->losePanel->setActive(!win_);
    }

private:
    bool win_;
};

// Narrows the main camera's view onto `closeUp` degrees over the first and last 0.08 s of the
// clip, from and back to whatever view the board had, so each board keeps its own.
class CloseUpZoom final : public engine::PlayableBehaviour {
public:
    explicit CloseUpZoom(float closeUp) : closeUp_(closeUp) {}

    void onGraphStart(const PlayableFrame& frame) override {
        if (auto* camera = engine::bindingAs<engine::Camera>(frame.binding)) {
            board_ = camera->fieldOfView();
        }
    }

    void processFrame(const PlayableFrame& frame) override {
        constexpr double Ramp = 0.08;
        auto* camera = engine::bindingAs<engine::Camera>(frame.binding);
        if (!camera || !board_) {
            return;
        }
        double edge = std::min(frame.localTime, frame.duration - frame.localTime);
        float weight = engine::Mathf::clamp01(static_cast<float>(edge / Ramp));
        camera->setFieldOfView(engine::Mathf::lerp(*board_, closeUp_, weight));
    }

    void onGraphStop(const PlayableFrame& frame) override {
        auto* camera = engine::bindingAs<engine::Camera>(frame.binding);
        if (camera && board_) {
            camera->setFieldOfView(*board_);
        }
    }

private:
    float closeUp_;
    std::optional<float> board_;
};

// Seconds of timeline time; the time scale the clip sets slows the clip itself, so each lasts
// three to five times as long on the clock.
struct SlowClipShape {
    double length;
    float timeScale;
    float fieldOfView;
};

constexpr std::array<SlowClipShape, 3> SlowClips{{
    {0.5, 0.25f, 40.0f}, // the jump kick's and the thrown knife's landing
    {0.4, 0.3f, 44.0f},  // a kick or a push that sends the victim back
    {0.6, 0.2f, 38.0f},  // the takedown's slam
}};

std::shared_ptr<TimelineAsset> slowClip(int index) {
    const SlowClipShape& shape = SlowClips[static_cast<std::size_t>(index)];
    const auto end = static_cast<float>(shape.length);
    auto asset = std::make_shared<TimelineAsset>("Slow" + std::to_string(index));
    asset
        ->addFloatTrack(
            "TimeLineManager",
            AnimationCurve{
                {0.0f, 1.0f}, {0.05f, shape.timeScale}, {end - 0.1f, shape.timeScale}, {end, 1.0f}},
            engine::floatSetter<TimeScaler>([](TimeScaler& scaler, float value) { scaler.value = value; }))
        .setValueOnStop(1.0f);
    asset->addCustomTrack("Camera").addClip(0.0, shape.length, [fieldOfView = shape.fieldOfView] {
        return std::make_shared<CloseUpZoom>(fieldOfView);
    });
    asset->addCustomTrack("Camera").addClip(
        0.0, shape.length, [] { return std::make_shared<CameraCloseUp>(CameraCloseUpAsset{true}); });
    asset->setDuration(shape.length);
    return asset;
}

std::shared_ptr<TimelineAsset> ending(bool win) {
    constexpr double Seconds = 1.2;
    auto asset = std::make_shared<TimelineAsset>(win ? "EndGame_WIN" : "EndGame_LOSE");
    asset->addCustomTrack("UI").addClip(0.0, Seconds,
                                        [win] { return std::make_shared<ResultPanelChoice>(win); });
    asset->addFloatTrack("UI", AnimationCurve{{0.0f, 0.0f}, {0.3f, 0.0f}, {0.9f, 1.0f}}, revealResultScreen);
    asset->setDuration(Seconds);
    return asset;
}

std::shared_ptr<TimelineAsset> opening() {
    auto asset = std::make_shared<TimelineAsset>("StartGame");
    asset->addCustomTrack("Camera").addClip(0.0, OpeningSeconds,
                                            [] { return std::make_shared<OpeningSweep>(); });
    asset->addCustomTrack("UI").addClip(0.0, OpeningSeconds, [] { return std::make_shared<MissionStart>(); });
    asset->setDuration(OpeningSeconds);
    return asset;
}

// The attacker's flight to the middle cell: one world unit along its facing, in a low arc.
std::shared_ptr<TimelineAsset> jumpKick() {
    constexpr float Seconds = 0.8f;
    auto flight = std::make_shared<engine::AnimationClip>("JumpKickFlight", Seconds);
    flight->setRootMotion(engine::Vector3Curve{{0.0f, {0.0f, 0.0f, 0.0f}},
                                               {0.3f, {0.0f, 0.55f, 0.35f}},
                                               {0.5f, {0.0f, 0.6f, 0.65f}},
                                               {Seconds, {0.0f, 0.0f, 1.0f}}});
    auto asset = std::make_shared<TimelineAsset>("JumpKick");
    asset->addAnimationTrack("Player").addClip(0.0, flight);
    asset->addCustomTrack("Player").addClip(
        0.0, Seconds, [] { return std::make_shared<TransformOffset>(TransformOffset::Asset{}); });
    return asset;
}

} // namespace

void addTacticsCutScenes(engine::ResourceStore& resources) {
    resources.addAsset<TimelineAsset>("CutScenes/StartGame", opening);
    for (int i = 0; i < static_cast<int>(SlowClips.size()); ++i) {
        resources.addAsset<TimelineAsset>("CutScenes/Slow" + std::to_string(i), [i] { return slowClip(i); });
    }
    resources.addAsset<TimelineAsset>("CutScenes/EndGame_WIN", [] { return ending(true); });
    resources.addAsset<TimelineAsset>("CutScenes/EndGame_LOSE", [] { return ending(false); });
    resources.addAsset<TimelineAsset>("CutScenes/JumpKick", jumpKick);
}

} // namespace scenes
