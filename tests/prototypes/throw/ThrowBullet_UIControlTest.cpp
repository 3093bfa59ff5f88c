/*
 * Checks the bullet icons and the outcome screens by calling the level's GameProcessControl
 * directly, without any throwing. The scene builder keeps the control in ui, and the control
 * reacts to the level's events. A new count rebuilds the row at once, while the loss of a spent
 * bullet's icon is checked after a step. Child 0 of the row is the hidden template, and the
 * visible copies follow it from right to left.
 */
#include "prototypes/throw/ThrowBullet_UIControl.h"

#include "engine/platform/Application.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/RectTransform.h"
#include "prototypes/throw/Enemy.h"
#include "prototypes/throw/GameProcessControl.h"
#include "ThrowFixture.h"

using namespace throw_testing;

namespace {

class Hud : public ThrowFixture {
protected:
    void SetUp() override {
        openLevel([this] {
            GameObject::create("Target")->addComponent<Enemy>();
            ui = GameObject::create("HUD")->addComponent<ThrowBullet_UIControl>();
            GameObject* row = GameObject::create("Bullets");
            GameObject* icon = GameObject::createWith<engine::RectTransform>("BulletIcon");
            icon->transform()->setParent(row->transform(), false);
            icon->transform()->setPosition({1200.0f, 650.0f, 0.0f});
            icon->setActive(false);
            ui->bullets = row;
            ui->vectoryUI = GameObject::create("VictoryUI");
            ui->failedUI = GameObject::create("FailedUI");
            ui->vectoryUI->setActive(false);
            ui->failedUI->setActive(false);
        });
    }

    std::vector<engine::Transform*> icons() const { return ui->bullets->transform()->children(); }

    ThrowBullet_UIControl* ui = nullptr;
};

} // namespace

TEST_F(Hud, TheIconRowGrowsToTheLeftInStepsOfSixPercentOfTheScreenWidth) {
    GameProcessControl::Instance()->SetBulletLeft(3);
    ASSERT_EQ(icons().size(), 4u);
    EXPECT_FALSE(icons()[0]->gameObject()->activeSelf()) << "the template stays hidden";
    // Six percent of a width of 1280 pixels is 76.8, so icon i stands at 1200 - i * 76.8, and the
    // first copy shares the template's place.
    const float expected[] = {1200.0f, 1200.0f - 76.8f, 1200.0f - 153.6f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(icons()[i + 1]->gameObject()->activeSelf());
        EXPECT_NEAR(icons()[i + 1]->position().x, expected[i], 1e-3f) << "icon " << i;
        EXPECT_NEAR(icons()[i + 1]->position().y, 650.0f, 1e-3f);
    }
    GameProcessControl::Instance()->SetBulletLeft(2);
    EXPECT_EQ(icons().size(), 3u) << "a new count replaces the row at once";
    GameProcessControl::Instance()->SetBulletLeft(0);
    EXPECT_EQ(icons().size(), 1u);
}

TEST_F(Hud, EachSpentBulletTakesTheLeftmostIconAndNeverTheTemplate) {
    GameProcessControl::Instance()->SetBulletLeft(2);
    // The row grows leftwards, so the last child is the leftmost icon. The pointer is later
    // compared but not followed, because its icon is gone by then.
    engine::Transform* leftmost = icons().back();
    GameProcessControl::Instance()->BulletDecrease();
    step();
    ASSERT_EQ(icons().size(), 2u);
    EXPECT_NE(icons().back(), leftmost);
    GameProcessControl::Instance()->BulletDecrease();
    // One icon is left for two decreases, so the second finds just the template and must leave it
    // in place.
    GameProcessControl::Instance()->BulletDecrease();
    step();
    ASSERT_EQ(icons().size(), 1u);
    EXPECT_EQ(icons()[0]->gameObject()->name(), "BulletIcon");
}

TEST_F(Hud, TheOutcomeShowsItsScreenAndRestartReloadsTheLevelWithBothHidden) {
    GameProcessControl::Instance()->Fail();
    EXPECT_TRUE(ui->failedUI->activeSelf());
    EXPECT_FALSE(ui->vectoryUI->activeSelf());
    GameProcessControl::Instance()->Win();
    EXPECT_TRUE(ui->vectoryUI->activeSelf());
    ui->OnClickRestartButton();
    EXPECT_FALSE(ui->vectoryUI->activeSelf());
    EXPECT_FALSE(ui->failedUI->activeSelf());
    // The count is taken before the step that replaces the level. A screen that stayed subscribed
    // after its destruction would leave the new count one higher.
    std::size_t listeners = GameProcessControl::Instance()->GameLogic_Win.handlerCount();
    step();
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), "Throw");
    EXPECT_EQ(GameProcessControl::Instance()->GameLogic_Win.handlerCount(), listeners)
        << "the old screen left the event and the new one joined it";
}
