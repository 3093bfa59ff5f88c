/*
 * Plays the throwing level from its real scene list, by recorded input scripts, by touches and by
 * the automatic player, and checks how rounds end. A test opens the scene, which also finds the
 * HUD, then starts a script and steps frames until the victory or failure screen shows. The HUD
 * and the level controller belong to the loaded scene, so after a restart they are fetched afresh.
 * Other tests look at the layout, the effects and how struck targets come to rest.
 */
#include "core/TestLoadGame.h"
#include "engine/anim/RagdollUtility.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "prototypes/throw/Bullet.h"
#include "prototypes/throw/Enemy.h"
#include "prototypes/throw/GameProcessControl.h"
#include "prototypes/throw/RayCaster.h"
#include "prototypes/throw/ThrowBullet_Player.h"
#include "prototypes/throw/ThrowBullet_UIControl.h"
#include "scenes/SceneList.h"
#include "scenes/throw/ThrowAutoPlayer.h"
#include "scenes/throw/ThrowEffects.h"
#include "support/RuntimeFixture.h"

#include <algorithm>

using engine::GameObject;

namespace {

class Game5 : public testing_support::RuntimeFixture {
protected:
    Game5() {
        scenes::addScenes(runtime().catalog());
        scenes::addResources(runtime().resources());
    }

    // The HUD is looked up after one frame. Tests that use hud, play a script or count targets
    // call this first.
    void open() {
        runtime().scenes().load("Game5");
        step();
        hud = GameObject::find("HUD")->getComponent<ThrowBullet_UIControl>();
    }

    // Only starts the script; the caller has to step frames for its input to arrive. If the file
    // does not load, the assertion leaves this helper and no script runs.
    void play(const char* script) {
        auto loaded = engine::loadInputScript(std::string(THROW_SCRIPTS_DIR) + "/" + script);
        ASSERT_TRUE(std::holds_alternative<engine::InputScript>(loaded));
        engine::startInputScript(runtime(), std::get<engine::InputScript>(std::move(loaded)));
    }

    // Runs until a screen shows or the game time runs out; false when it ran out.
    bool runUntilAnOutcome(double seconds) {
        for (double t = 0; t < seconds; t += FrameStep) {
            step();
            // The reference is tested first, because hud is empty until open has found it.
            if (hud && (hud->vectoryUI->activeSelf() || hud->failedUI->activeSelf())) {
                return true;
            }
        }
        return false;
    }

    static int standing() {
        const auto& enemies = GameProcessControl::Instance()->enemies;
        // An entry whose enemy is gone counts as fallen, the same as one that is no longer Alive.
        return static_cast<int>(std::count_if(enemies.begin(), enemies.end(), [](const auto& e) { return e && e->Alive; }));
    }

    // Stops after the release without another frame, so the caller must step at least once for the
    // click to be handled.
    static void tap(engine::Runtime& runtime, const engine::Button& button) {
        engine::Vector2 at = static_cast<engine::RectTransform*>(button.transform())->screenRect().center();
        runtime.input().touchBegan(0, at);
        runtime.step(FrameStep);
        runtime.input().touchEnded(0, at);
    }

    engine::Ref<ThrowBullet_UIControl> hud;
};

// The copies of the effect templates now in the scene, wherever they hang.
int effectsShowing() {
    int count = 0;
    for (engine::Transform* root : engine::SceneManager::getActiveScene().roots()) {
        count += static_cast<int>(root->gameObject()->getComponentsInChildren<scenes::throwing::OneShotEffect>().size());
    }
    return count;
}

std::vector<engine::Collider*> collidersOnLayer(const char* name) {
    std::vector<engine::Collider*> found;
    for (engine::Transform* root : engine::SceneManager::getActiveScene().roots()) {
        for (engine::Collider* collider : root->gameObject()->getComponentsInChildren<engine::Collider>(true)) {
            if (collider->gameObject()->layer() == engine::LayerMask::nameToLayer(name)) {
                found.push_back(collider);
            }
        }
    }
    return found;
}

} // namespace

TEST_F(Game5, TheLevelHoldsAThrowerTargetsOfLimbsAndAYardOnTheirLayers) {
    open();
    GameProcessControl* level = GameProcessControl::Instance();
    ASSERT_GE(level->enemies.size(), 3u);
    for (const engine::Ref<Enemy>& enemy : level->enemies) {
        std::vector<engine::Collider*> limbs = enemy->gameObject()->getComponentsInChildren<engine::Collider>();
        EXPECT_GE(limbs.size(), 10u) << "head, chest, arms and legs";
        for (engine::Collider* limb : limbs) {
            EXPECT_EQ(engine::LayerMask::layerToName(limb->gameObject()->layer()), "EnemyRagdoll") << limb->gameObject()->name();
        }
    }
    EXPECT_GE(collidersOnLayer("Enviroment").size(), 5u) << "the ground, the walls and the cover";
    std::vector<engine::Collider*> aimPlane = collidersOnLayer("AimPlane");
    // Fatal, as the next line reads the first entry; a second collider on this layer would also
    // fail here.
    ASSERT_EQ(aimPlane.size(), 1u);
    EXPECT_EQ(aimPlane[0]->gameObject()->name(), "AimPlane");

    auto* thrower = GameObject::find("Thrower")->getComponent<ThrowBullet_Player>();
    EXPECT_EQ(level->BulletLeft, thrower->bulletCount);
    // With four throws there are five children, because the template the icons are copied from
    // stays under the same parent.
    EXPECT_EQ(hud->bullets->transform()->childCount(), thrower->bulletCount + 1) << "an icon a throw, and the template";
    ASSERT_TRUE(thrower->bullet);
    EXPECT_TRUE(thrower->bullet->gameObject()->compareTag("Bullet"));
    EXPECT_EQ(thrower->bullet->getComponent<RayCaster>()->castType, CastType::Sphere);
}

TEST_F(Game5, AScriptedPlayKnocksEveryTargetDownToTheVictoryScreen) {
    open();
    play("game5-victory.input");
    step(90); // past the first throw's release
    EXPECT_GE(effectsShowing(), 2) << "the flash at the throw point and the smoke at the hand";
    // If time runs out the test stops here, so the checks below describe a finished round.
    ASSERT_TRUE(runUntilAnOutcome(15.0));
    EXPECT_TRUE(hud->vectoryUI->activeSelf());
    EXPECT_FALSE(hud->failedUI->activeSelf());
    EXPECT_EQ(standing(), 0);
    // Four targets fell to three of the four throws, which leaves one.
    EXPECT_EQ(GameProcessControl::Instance()->BulletLeft, 1) << "two targets in line fell to one throw";
    step(120);
    EXPECT_EQ(effectsShowing(), 0) << "every effect removes itself once played";
}

TEST_F(Game5, AScriptedPlayThatThrowsWideEndsOnTheFailureScreenAndRestartPlaysAgain) {
    open();
    play("game5-failure.input");
    ASSERT_TRUE(runUntilAnOutcome(15.0));
    EXPECT_TRUE(hud->failedUI->activeSelf());
    EXPECT_FALSE(hud->vectoryUI->activeSelf());
    // No target was hit, so this also shows that the script really throws wide.
    EXPECT_EQ(standing(), 4);
    auto* restart = hud->failedUI->transform()->find("Panel/RestartButton")->gameObject()->getComponent<engine::Button>();
    tap(runtime(), *restart);
    // The first of these frames handles the release; the rest give the level time to load again.
    step(3);
    // The old HUD went with the old scene, so the reference has to be found again before it is
    // read.
    hud = GameObject::find("HUD")->getComponent<ThrowBullet_UIControl>();
    EXPECT_FALSE(hud->failedUI->activeSelf());
    EXPECT_EQ(standing(), 4);
    EXPECT_EQ(GameProcessControl::Instance()->BulletLeft, 4) << "a fresh level with its throws";
}

TEST_F(Game5, TheComputerWinsARoundThenThrowsWideToLoseTheNext) {
    open();
    auto* player = GameObject::create("ThrowAutoPlayer")->addComponent<scenes::throwing::ThrowAutoPlayer>();
    // The level is loaded again between rounds. The player must outlive that, or its counts of
    // victories and failures would start over.
    engine::dontDestroyOnLoad(player->gameObject());
    // At most 3600 frames, a minute at 60 a second, so a player that never loses fails the checks
    // below instead of running on.
    for (int frame = 0; frame < 60 * 60 && player->failures == 0; ++frame) {
        step();
    }
    EXPECT_EQ(player->victories, 1);
    EXPECT_EQ(player->failures, 1);
    // Two rounds of four throws each allow no more than eight.
    EXPECT_LE(player->throws, 8);
    std::optional<std::string> report = scenes::sceneReport(100);
    // Fatal, since the report is optional and is dereferenced on the next line.
    ASSERT_TRUE(report);
    EXPECT_NE(report->find("2 round(s) played: 1 won, 1 lost"), std::string::npos) << *report;
}

TEST_F(Game5, TheLaunchersThirdButtonOpensIt) {
    runtime().scenes().load("Launcher");
    step();
    // Raises the button's event directly, so this tests what the button is wired to and not
    // whether a touch reaches it.
    GameObject::find("TestLoadGame")->getComponent<TestLoadGame>()->btn3->onClick.raise();
    step(3);
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), "Game5");
}

TEST_F(Game5, StruckTargetsFallAwayFromTheThrowAndComeToRestOnTheYard) {
    open();
    engine::Vector3 thrower = GameObject::find("Thrower")->transform()->position();
    // The standing places are noted before the first throw, as the fall is measured from them.
    std::vector<std::pair<engine::Ref<Enemy>, engine::Vector3>> targets;
    for (const engine::Ref<Enemy>& enemy : GameProcessControl::Instance()->enemies) {
        targets.emplace_back(enemy, enemy->transform()->position());
    }
    play("game5-victory.input");
    ASSERT_TRUE(runUntilAnOutcome(15.0));
    // The outcome shows before the bodies have settled, so they get 300 more frames to come to
    // rest.
    step(300);
    for (const auto& [enemy, spot] : targets) {
        const std::string& name = enemy->gameObject()->name();
        EXPECT_TRUE(enemy->ragdollUtility->isResting()) << name;
        engine::Vector3 hips = enemy->transform()->find("Body/Hips")->position();
        // The level direction from the thrower to where the target stood, with length one. For a
        // thrower at the origin and a target at (3, 0, 4) it is (0.6, 0, 0.8).
        engine::Vector3 away = engine::Vector3{spot.x - thrower.x, 0, spot.z - thrower.z}.normalized();
        // The dot product is how far the hips moved along that direction. Height drops out because
        // away has no y, and a purely sideways fall would give 0 and fail.
        EXPECT_GT(engine::Vector3::dot(hips - spot, away), 0.2f) << name << " fell back, away from the stone";
        EXPECT_LT(hips.y, 0.5f) << name << " lies down";
        for (engine::Collider* limb : enemy->gameObject()->getComponentsInChildren<engine::Collider>()) {
            EXPECT_GT(limb->bounds().center.y, 0.0f) << name << "'s " << limb->gameObject()->name() << " is above the ground";
        }
    }
}
