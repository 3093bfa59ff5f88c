/*
 * Builds a strike scene from a FightLayout and gives tests pointers to its parts. buildFight marks
 * the current end of the trace and loads the scene, whose builder makes the fighters, camera,
 * replay, sounds and screens and wires them to the game; startFight adds one step so that the
 * components start. Tests then move time with step or runFor, and read either the objects or the
 * number of matching trace lines since the mark. StrikeVariant supplies the concrete classes, so
 * one scene builder serves Kelvane2, Kelvane3 and Kelvane4.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/RagdollUtility.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipFolder.h"
#include "engine/audio/ToneSynthesis.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Gestures.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/time/Clock.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "strike/Kelvane2/Classes.h"
#include "strike/Kelvane3/Classes.h"
#include "strike/Kelvane4/CameraCtrl.h"
#include "strike/Kelvane4/EffectCtrl.h"
#include "strike/Kelvane4/GameCtrl.h"
#include "strike/Kelvane4/GameUICtrl.h"
#include "strike/Kelvane4/GameoverUICtrl.h"
#include "strike/Kelvane4/MusicCtrl.h"
#include "strike/Kelvane4/Player.h"
#include "strike/Kelvane4/RecordCtrl.h"
#include "strike/Kelvane4/TimeLineCtrl.h"
#include "presentation/ScreenWidgets.h"
#include "support/RuntimeFixture.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// The classes of one variant that a strike scene is made of.
template <class GameT, class FighterT, class RecordT, class CameraT, class MusicT>
struct StrikeVariant {
    using Game = GameT;
    using Fighter = FighterT;
    using Record = RecordT;
    using Camera = CameraT;
    using Music = MusicT;
};

// How a test fight is laid out: every fighter stands on the floor (y = 0).
struct FightLayout {
    // Tests name just the fields they change. Designated initializers must follow the order of
    // declaration, so moving a field can break callers that name several.
    engine::Vector3 striker{0.0f, 0.0f, 0.0f};
    // This need not be of unit length, since buildScene normalizes it where it serves as an
    // offset.
    engine::Vector3 strikerFacing{0.0f, 0.0f, 1.0f};
    std::vector<engine::Vector3> enemies{{0.0f, 0.0f, 5.0f}};
    std::vector<int> ids{}; // enemy ids; 0 for every enemy when not given
    // Each hp value fills both the current and the maximum health of a fighter.
    int strikerHp = 0;
    int enemyHp = 0;
    int arrowWay = 1;
    Kelvane4::ArrowType arrowType = Kelvane4::ArrowType::UI;
    bool replay = true;
    bool cutScenes = false; // an opening of 1 s and a slow clip of 0.5 s
};

// A strike scene reduced to what the strike controllers talk to: the striker and its enemies
// with an animator of clip-less states for every trigger, a ragdoll and the striker's arrow and
// body; the camera rig, the HUD with its arrow and banner, the result screen, the replay with its
// viewpoint, a sound controller, and for Kelvane4 a joystick.
template <class Variant>
class StrikeFixture : public RuntimeFixture {
protected:
    using Game = typename Variant::Game;
    using Fighter = typename Variant::Fighter;

    StrikeFixture() {
        // The clip and the prefab are registered once per fixture, ahead of the first scene, and
        // not again when a test builds further fights.
        engine::addClipToFolder(runtime().resources(), "AudioCilp", engine::synthesizeTone("hit", {.seconds = 0.1f}));
        runtime().resources().addPrefab("SFX/BloodSplash", engine::Prefab("BloodSplash", [] {
                                            engine::GameObject* spray = engine::GameObject::create("BloodSplash");
                                            auto* item = spray->addComponent<SFXItem>();
                                            // The item lists the particle system on its own
                                            // object. The object's name is what bloodSprays looks
                                            // for in the trace, so the two must stay the same.
                                            item->parList = {spray->addComponent<engine::ParticleSystem>()};
                                            return spray;
                                        }));
    }

    // The counts below are of the trace since the latest fight was built.
    void buildFight(const FightLayout& layout = {}) {
        // The mark is taken before loading, so what is traced during the build counts too. A test
        // that builds fights in a loop starts each pass from zero: with 0, 1 and 3 enemies, the
        // last pass sees 3 dashes, not 4.
        traceFrom_ = traceLines().size();
        // The layout is captured by value because callers often pass a temporary, which would be
        // gone if the builder ran later.
        loadScene("Fight", [this, layout] { buildScene(layout); });
    }
    // The scene built and every component started.
    void startFight(const FightLayout& layout = {}) {
        buildFight(layout);
        step();
    }

    // Steps frames until `seconds` of scaled time have passed.
    void runFor(double seconds) {
        // The small allowance keeps rounding in the summed frame times from costing an extra
        // frame.
        const double until = engine::Clock::active().time() + seconds - 1e-6;
        // Time moves in whole frames, so a run can end slightly late. The time scale must be above
        // zero, or the clock stands still and the loop does not end. At 0.05, a run takes twenty
        // times as many frames as at normal speed.
        while (engine::Clock::active().time() < until) {
            step();
        }
    }
    static float timeScale() { return engine::Time::timeScale(); }

    // This indexes the enemies still in play, so the same index can name another fighter after one
    // is removed.
    Kelvane4::Player& enemy(std::size_t index) { return *game->curEnemys.at(index); }
    // buildScene fills curEnemys but not this list, so it is read once the fight has started.
    Kelvane4::Player& enemyAtStart(std::size_t index) { return *game->enemys.at(index); }

    // How many times the animator of the named object was given the trigger.
    int triggered(const std::string& object, const std::string& trigger) const {
        // The fragment must match the trace's field order and spacing exactly. The closing quote
        // after the trigger keeps "dash" from also counting "dashAndFrontKick".
        const std::string fragment = R"("event":"animator_trigger","object":")" + object + R"(","trigger":")" + trigger + "\"";
        return tracedSinceTheFight(fragment);
    }
    int bloodSprays() const { return tracedSinceTheFight(R"("event":"effect_played","object":"BloodSplash")"); }
    // The quotes on both sides make this match the whole text, not a part of it.
    int logged(const std::string& text) const { return tracedSinceTheFight(R"("text":")" + text + "\""); }
    int tracedSinceTheFight(const std::string& fragment) const {
        int count = 0;
        for (std::size_t i = traceFrom_; i < traceLines().size(); ++i) {
            // A match adds 1 per line, however often the fragment occurs in that line.
            count += traceLines()[i].find(fragment) != std::string::npos;
        }
        return count;
    }

    // These pointers do not own what they point to, and building another fight sets them anew, so
    // a test must not keep copies of them across builds.
    Game* game = nullptr;
    Fighter* striker = nullptr;
    // The controllers from here on have Kelvane4 types for every variant, so a variant's own
    // record and camera classes must convert to them, as derived classes do.
    Kelvane4::RecordCtrl* record = nullptr;
    Kelvane4::CameraCtrl* camera = nullptr;
    Kelvane4::GameUICtrl* hud = nullptr;
    Kelvane4::GameoverUICtrl* result = nullptr;
    engine::VirtualJoystick* joystick = nullptr;
    // This is set only when the layout asks for cut scenes, and is null if no fight in the test
    // has done so.
    Kelvane4::TimeLineCtrl* timeLine = nullptr;
    engine::Transform* viewpoint = nullptr;

private:
    std::size_t traceFrom_ = 0;

    static std::shared_ptr<const engine::AnimatorController> states() {
        // The controller is built on first use and then shared by all fighters of the variant. It
        // is const, so no fighter can change it for the others.
        static const std::shared_ptr<const engine::AnimatorController> controller = [] {
            auto made = std::make_shared<engine::AnimatorController>("Fighter");
            made->addState({"idle"});
            // This transition leaves whatever state is playing, while the moves below can be
            // entered only from idle.
            made->addTransition({std::string(engine::AnimatorController::AnyState), "idle",
                                 {engine::AnimatorCondition::trigger("forceIdle")}});
            // Each state has the name of its trigger, so a new move needs one more name here.
            for (const char* name : {"dash", "frontKick", "dashAndFrontKick", "grabHead_left", "throwingKnife",
                                     "hitByFrontKick", "hitByGrabHead_left", "died"}) {
                made->addState({name, nullptr, 0.5f});
                made->addTransition({"idle", name, {engine::AnimatorCondition::trigger(name)}});
                // With no condition, the way back to idle waits for no trigger.
                made->addTransition({name, "idle", {}, 1.0f});
            }
            made->addState({"run", nullptr, 0.5f, 1.0f, true});
            // Running follows a bool instead of a trigger: it is entered while "run" is true and
            // left when it turns false.
            made->addTransition({"idle", "run", {engine::AnimatorCondition::isTrue("run")}});
            made->addTransition({"run", "idle", {engine::AnimatorCondition::isFalse("run")}});
            return made;
        }();
        return controller;
    }

    // The position is local to the parent. The marks in buildScene pass a null parent, so theirs
    // is a position in the world.
    static engine::GameObject* child(const char* name, engine::Transform* parent, engine::Vector3 at = {}) {
        engine::GameObject* object = engine::GameObject::create(name);
        object->transform()->setParent(parent, false);
        object->transform()->setLocalPosition(at);
        return object;
    }

    // The root carries the position, the controller and the ragdoll, while a child body carries
    // the animator, the arrow and the hips. The fields are filled before the step that starts the
    // components, so their start code finds them set.
    Fighter* fighter(const std::string& name, engine::Vector3 at, bool ai, int hp) {
        engine::GameObject* root = engine::GameObject::create(name);
        root->transform()->setPosition(at);
        // Named as the fighter, so that its animation triggers are traced under the fighter's name.
        engine::GameObject* body = child(name.c_str(), root->transform());
        auto* animator = body->addComponent<engine::Animator>();
        animator->setController(states());
        auto* ragdoll = root->addComponent<engine::RagdollUtility>();
        ragdoll->setAnimator(animator);
        auto* player = root->addComponent<Fighter>();
        player->ai = ai;
        player->hp = hp;
        player->maxhp = hp;
        player->animator = animator;
        player->ragdollUtility = ragdoll;
        player->entityGo = body;
        // The arrow point lies one unit ahead of the body: for a striker at the origin facing +z,
        // that is (0, 0.05, 1).
        player->arrowPoint = child("Arrow", body->transform(), {0.0f, 0.05f, 1.0f});
        player->hipT = child("Hips", body->transform(), {0.0f, 0.9f, 0.0f})->transform();
        return player;
    }

    void buildScene(const FightLayout& layout) {
        striker = fighter("Striker", layout.striker, false, layout.strikerHp);
        striker->transform()->setRotation(engine::Quaternion::lookRotation(layout.strikerFacing));
        std::vector<engine::Ref<Kelvane4::Player>> enemies;
        for (std::size_t i = 0; i < layout.enemies.size(); ++i) {
            // Names count from 1 and indices from 0, so enemyAtStart(0) is traced as "Enemy1".
            Fighter* enemy = fighter("Enemy" + std::to_string(i + 1), layout.enemies[i], true, layout.enemyHp);
            // A short id list is filled up with zeros: ids {7} with two enemies gives 7 and 0. Ids
            // beyond the number of enemies are ignored.
            enemy->id = i < layout.ids.size() ? layout.ids[i] : 0;
            enemy->transform()->lookAt(layout.striker);
            enemies.emplace_back(enemy);
        }

        engine::GameObject* rig = engine::GameObject::create("Main Camera");
        rig->setTag("MainCamera");
        // The position comes first because lookAt aims from where the transform stands at that
        // moment. The viewpoint below needs the same order.
        rig->transform()->setPosition({0.0f, 6.0f, -8.0f});
        rig->transform()->lookAt(engine::Vector3::zero());
        rig->addComponent<engine::Camera>();
        camera = rig->addComponent<typename Variant::Camera>();
        camera->isFollw = true;

        viewpoint = engine::GameObject::create("ReplayView")->transform();
        viewpoint->setPosition({6.0f, 3.0f, 0.0f});
        viewpoint->lookAt(engine::Vector3::zero());
        record = engine::GameObject::create("RecordCtrl")->addComponent<typename Variant::Record>();
        record->initCamera = viewpoint;
        record->isOpen = layout.replay;

        buildSounds();
        engine::GameObject::create("EffectCtrl")->addComponent<Kelvane4::EffectCtrl>();
        auto* canvas = engine::GameObject::createWith<engine::RectTransform>("Canvas");
        canvas->addComponent<engine::Canvas>();
        buildHud(*canvas->transform());
        buildResultScreen(*canvas->transform());

        if (layout.cutScenes) {
            buildCutScenes();
        }
        game = engine::GameObject::create("GameCtrl")->addComponent<Game>();
        game->mPlayer = striker;
        // The layout's order is kept, so enemy(0) is the first enemy listed until one is removed.
        game->curEnemys = enemies;
        game->arrowWay = layout.arrowWay;
        game->arrowType = layout.arrowType;
        // Game depends on the template parameter, so a variant without this member skips the block
        // and still compiles. One that has it must have playerMoveToTran too.
        if constexpr (requires { game->playerBirthTran; }) {
            game->playerBirthTran = child("BirthMark", nullptr, layout.striker)->transform();
            // The stand mark is one unit ahead of the striker, at (0, 0, 1) in the default layout.
            game->playerMoveToTran =
                child("StandMark", nullptr, layout.striker + layout.strikerFacing.normalized())->transform();
        }
        // A widget in the bottom-left corner, as in the game: touches on it make no gestures.
        auto* stick = widget<engine::Image>("Joystick", *canvas->transform());
        // The cast is unchecked and relies on the widget having been made with a RectTransform.
        auto* area = static_cast<engine::RectTransform*>(stick->transform());
        // With anchors and pivot both at the bottom-left corner, the widget covers 0 to 200 on
        // each axis.
        area->setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        area->setPivot({0.0f, 0.0f});
        area->setSizeDelta({200.0f, 200.0f});
        area->setAnchoredPosition({0.0f, 0.0f});
        joystick = stick->gameObject()->addComponent<engine::VirtualJoystick>();
        game->joystick = joystick;
    }

    void buildSounds() {
        engine::GameObject* sounds = engine::GameObject::create("MusicCtrl");
        sounds->addComponent<engine::AudioSource>();
        engine::GameObject* item = child("Item", sounds->transform());
        auto* pooled = item->addComponent<MusicItem>();
        pooled->audioSource = item->addComponent<engine::AudioSource>();
        // The pool has a single item with its own audio source, separate from the one on the
        // controller.
        sounds->addComponent<typename Variant::Music>()->items = {pooled};
    }

    void buildHud(engine::Transform& canvas) {
        hud = group("HUD", canvas)->addComponent<Kelvane4::GameUICtrl>();
        engine::Transform& root = *hud->transform();
        hud->coinText = widget<engine::Text>("CoinText", root);
        hud->LevelText = widget<engine::Text>("LevelText", root);
        hud->userInfoUIRoot = group("UserInfo", root);
        hud->levelProgressGo = group("LevelProgress", root);
        hud->arrowRoot = group("ArrowRoot", root);
        // The direction is a child of the arrow's root, so it moves and hides with it. Tests read
        // the position from the root and the roll from the child.
        hud->arrowDir = group("ArrowDir", *hud->arrowRoot->transform());
        hud->goldIcon = group("GoldIcon", root);
        hud->recordUI = group("RecordUI", root);
        // The banner starts hidden, so finding it active shows that the replay put it up.
        hud->recordUI->setActive(false);
    }

    void buildCutScenes() {
        // The controller has to exist before the clips, which are created as its children.
        timeLine = engine::GameObject::create("TimeLineCtrl")->addComponent<Kelvane4::TimeLineCtrl>();
        auto clip = [this](const char* name, double seconds) {
            auto* director = child(name, timeLine->transform())->addComponent<engine::PlayableDirector>();
            auto asset = std::make_shared<engine::TimelineAsset>(name);
            // The asset gets a duration and no tracks, so playing it just takes up time.
            asset->setDuration(seconds);
            director->setPlayableAsset(asset);
            return director;
        };
        timeLine->playable_StartGame = clip("StartGame", 1.0);
        timeLine->playableSlowClips = {clip("Slow0", 0.5)};
    }

    void buildResultScreen(engine::Transform& canvas) {
        result = group("GameOver", canvas)->addComponent<Kelvane4::GameoverUICtrl>();
        fillResultScreen(*result);
    }
};

using Kelvane4Fight = StrikeFixture<StrikeVariant<Kelvane4::GameCtrl, Kelvane4::Player, Kelvane4::RecordCtrl,
                                                  Kelvane4::CameraCtrl, Kelvane4::MusicCtrl>>;
using Kelvane2Fight = StrikeFixture<StrikeVariant<Kelvane2::GameCtrl, Kelvane2::Player, Kelvane2::RecordCtrl,
                                                  Kelvane2::CameraCtrl, Kelvane2::MusicCtrl>>;
using Kelvane3Fight = StrikeFixture<StrikeVariant<Kelvane3::GameCtrl, Kelvane3::Player, Kelvane3::RecordCtrl,
                                                  Kelvane3::CameraCtrl, Kelvane3::MusicCtrl>>;

} // namespace testing_support
