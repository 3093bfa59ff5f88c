/*
 * Assembles fighters by stacking components on the root that buildFigure returns, and registers
 * the builders as prefabs under string keys. The user's fighter and the enemies go through the
 * same builder, differing in name, colours and the AI component that enemies get on top. Player is
 * the meeting point: it receives the bar's parts, the animator and the ragdoll, so those are made
 * before it is filled in.
 */
#include "scenes/tactics/fighters/FighterTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/RagdollUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/tactics/fighters/FighterAnimations.h"
#include "scenes/tactics/fighters/FighterFigure.h"
#include "scenes/tactics/fighters/HpBar.h"
#include "tactics/fighters/AiBehavour.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/FighterLabel.h"

namespace scenes::tactics {
namespace {

using engine::Color;
using engine::GameObject;

// The user's fighter in a blue gi, the enemies in red with dark masks: told apart at a glance.
const figure::Colors UserColors{
    {0.16f, 0.36f, 0.86f}, {0.08f, 0.08f, 0.1f}, {0.93f, 0.76f, 0.6f}, {0.12f, 0.2f, 0.45f}};
const figure::Colors EnemyColors{
    {0.78f, 0.16f, 0.12f}, {0.1f, 0.1f, 0.1f}, {0.72f, 0.55f, 0.42f}, {0.3f, 0.28f, 0.27f}};
const Color UserBar{0.25f, 0.85f, 0.35f};
const Color EnemyBar{0.92f, 0.22f, 0.18f};

// The ragdoll gets the same animator that Player gets, so both act on one figure.
GameObject* buildFighter(const char* name, const figure::Colors& colors, Color barColor) {
    GameObject* root = figure::buildFigure(name, colors);
    auto* animator = root->addComponent<engine::Animator>();
    animator->setController(fighterController());
    auto* ragdoll = root->addComponent<engine::RagdollUtility>();
    ragdoll->setAnimator(animator);
    HpBar bar = buildHpBar(*root, barColor);

    // Enemies carry Player as well, so its presence does not tell the user's fighter apart;
    // AiBehavour does.
    auto* player = root->addComponent<Player>();
    player->hpRoot = bar.root;
    player->hpImg = bar.fill;
    player->hpText = bar.text;
    player->animator = animator;
    player->ragdollUtility = ragdoll;
    root->addComponent<FighterLabel>()->nameText = bar.name;
    return root;
}

GameObject* buildEnemy() {
    GameObject* enemy = buildFighter("Enemy", EnemyColors, EnemyBar);
    enemy->addComponent<AiBehavour>();
    return enemy;
}

} // namespace

void addFighterResources(engine::ResourceStore& resources) {
    resources.addPrefab("Prefabs/Player",
                        engine::Prefab("Player", [] { return buildFighter("Player", UserColors, UserBar); }));
    resources.addPrefab("Prefabs/Enemy", engine::Prefab("Enemy", buildEnemy));
    // The same builder under a second key: a change to buildEnemy reaches both lookups.
    resources.addPrefab("Enemy", engine::Prefab("Enemy", buildEnemy));
}

// Separate from the fighters: buildEnemy adds AiBehavour but no AiCtrl, so a scene with enemies
// calls this too.
GameObject* buildAiCtrl() {
    GameObject* holder = GameObject::create("AiCtrl");
    holder->addComponent<AiCtrl>();
    return holder;
}

} // namespace scenes::tactics
