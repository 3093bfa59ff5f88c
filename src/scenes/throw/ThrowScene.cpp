/*
 * Assembles the whole throwing level in code: it creates the objects first, then adds the game
 * components and points them at each other. The Level struct carries the shared objects from the
 * first stage to the second. Aiming and the stone must be finished before the thrower, whose
 * player component takes references to both. The HUD likewise comes before the keys, which write
 * to its note.
 */
#include "scenes/throw/ThrowScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/RagdollUtility.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "prototypes/throw/AimLineControl.h"
#include "prototypes/throw/Bullet.h"
#include "prototypes/throw/BulletControl.h"
#include "prototypes/throw/Enemy.h"
#include "prototypes/throw/PlaybackUnit.h"
#include "prototypes/throw/RayCaster.h"
#include "prototypes/throw/ThrowBullet_Player.h"
#include "prototypes/throw/TrajectoryControl.h"
#include "scenes/SceneKit.h"
#include "scenes/throw/ThrowKeys.h"
#include "scenes/throw/ThrowReport.h"
#include "scenes/throw/ThrowAnimations.h"
#include "scenes/throw/ThrowArena.h"
#include "scenes/throw/ThrowEffects.h"
#include "scenes/throw/ThrowFigures.h"
#include "scenes/throw/ThrowHud.h"
#include "scenes/throw/ThrowerTurn.h"
#include "scenes/menu/PauseMenu.h"

namespace scenes::throwing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// As many throws as targets; since one throw can take two of them, a good player has one to spare.
constexpr int Throws = 4;
constexpr float ThrowHeight = 1.2f; // the stones fly at chest height of the targets
constexpr int AimMarkers = 16;
constexpr float StoneSpeed = 18.0f;
constexpr float StoneRadius = 0.12f;
// Drag gain: a mouse drag of a tenth of the window's width bends the throw into a circle of
// about five units.
constexpr float DragGain = 2.5f;

// The number of entries sets the number of targets. The second and third spots share a line from
// the origin: 2 / 7.5 and 3.2 / 12 are both about 0.267. Moving either alone breaks the double
// hit.
const Vector3 TargetSpots[] = {
    {-3.5f, 0.0f, 9.0f},
    {2.0f, 0.0f, 7.5f},
    {3.2f, 0.0f, 12.0f}, // in line behind the one before: one throw can take both
    {-1.5f, 0.0f, 14.0f}, // behind the crate: only a curved throw reaches it
};

// Colours in the palette's order: body, limbs, skin, mark.
const figure::Palette ThrowerColors{{0.2f, 0.3f, 0.55f}, {0.15f, 0.15f, 0.2f}, {0.93f, 0.76f, 0.6f}, {0.9f, 0.2f, 0.15f}};
const figure::Palette TargetColors{{0.78f, 0.7f, 0.5f}, {0.6f, 0.52f, 0.36f}, {0.82f, 0.74f, 0.55f}, {0.85f, 0.15f, 0.12f}};

// What the builder hands between its sections.
struct Level {
    GameObject* thrower = nullptr;
    GameObject* aim = nullptr;
    Transform* throwPoint = nullptr;
    Transform* target = nullptr;
    Transform* plane = nullptr;
    Transform* cameraDir = nullptr;
    GameObject* aimLine = nullptr;
    GameObject* stone = nullptr;
};

// Objects.

GameObject* aimTargetMarker() {
    GameObject* marker = makeGroup("AimTarget", nullptr, {0.0f, ThrowHeight, 8.0f});
    makeShape("Ring", marker->transform(), {PrimitiveType::Cylinder, {}, {0.7f, 0.01f, 0.7f}, {}, {1.0f, 0.85f, 0.2f}});
    makeShape("Dot", marker->transform(), {PrimitiveType::Sphere, {}, {0.18f, 0.18f, 0.18f}, {}, {1.0f, 0.4f, 0.1f}});
    return marker;
}

GameObject* aimLineMarkers() {
    GameObject* line = makeGroup("AimLine", nullptr);
    for (int i = 0; i < AimMarkers; ++i) {
        // The markers grow along the row, from 0.1 for the first to about 0.19 for the last of 16.
        float size = 0.1f + 0.1f * static_cast<float>(i) / AimMarkers;
        makeShape("Marker", line->transform(), {PrimitiveType::Sphere, {}, {size, size, size}, {}, {0.4f, 0.9f, 1.0f}});
    }
    // Hidden until something switches the line on, so no markers lie at the origin when the level
    // opens.
    line->setActive(false);
    return line;
}

// The switched-off template every throw copies: a stone that trails sparks.
GameObject* stoneTemplate() {
    GameObject* stone = GameObject::create("Stone");
    stone->setTag("Bullet");
    makeShape("Pebble", stone->transform(), {PrimitiveType::Sphere, {}, {0.24f, 0.2f, 0.28f}, {}, {0.95f, 0.45f, 0.15f}});
    stone->addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .loop = true, .playOnAwake = true, .rate = 50.0f, .lifetime = 0.3f, .speed = 0.3f, .size = 0.09f,
        .color = {1.0f, 0.75f, 0.3f, 0.9f}, .endColor = Color{1.0f, 0.3f, 0.1f, 0.0f}, .coneAngle = 180.0f});
    // Switched off before buildStone adds the flight components, so the template itself does not
    // fly.
    stone->setActive(false);
    return stone;
}

Level buildObjects() {
    buildArena();
    Level level;
    level.thrower = figure::buildThrower("Thrower", ThrowerColors);
    // A child of the thrower's root and not of its Body joint, so the animated body does not carry
    // the aim and throw point along.
    level.aim = makeGroup("Trajectory", level.thrower->transform());
    level.throwPoint = makeGroup("ThrowPoint", level.aim->transform(), {0.0f, ThrowHeight, 0.0f})->transform();
    level.target = aimTargetMarker()->transform();
    // The invisible surface the aim ray meets; it is moved to the throw point's height at start.
    GameObject* plane = GameObject::create("AimPlane");
    auto* surface = plane->addComponent<engine::BoxCollider>();
    // Reaches 40 units to each side of its centre, far beyond the furthest target at z = 14, so a
    // ray aimed anywhere in play meets it.
    surface->setSize({80.0f, 0.02f, 80.0f});
    surface->setCenter({0.0f, -0.01f, 0.0f}); // its top at the throw height, so throws fly level
    level.plane = plane->transform();
    level.cameraDir = GameObject::create("CameraDir")->transform();
    level.aimLine = aimLineMarkers();
    level.stone = stoneTemplate();
    return level;
}

// Places one dummy and makes it a playable enemy. The index counts from 0 and the names from 1, so
// index 0 becomes "Target1".
GameObject* buildTarget(int index, Vector3 spot) {
    GameObject* target = figure::buildTarget("Target" + std::to_string(index + 1), TargetColors);
    target->transform()->setPosition(spot);
    // Turns the chest with its bullseye towards the origin. Spot and origin are both at height 0,
    // so the dummy stays upright.
    target->transform()->lookAt(Vector3{0.0f, 0.0f, 0.0f});
    target->addComponent<engine::Animator>()->setController(targetController());
    // The limbs land on the yard and on each other, never on the aim's invisible surface.
    target->addComponent<engine::RagdollUtility>()->settings().collisionLayers =
        engine::LayerMask::getMask("Default", "Enviroment", "EnemyRagdoll");
    target->addComponent<Enemy>();
    // The thrower gets this component as well, so snapshots cover both kinds of character.
    target->addComponent<ThrowBullet::PlayBack::PlaybackUnit>();
    return target;
}

// Components and their authored fields.

TrajectoryControl* buildAiming(const Level& level) {
    // Sits on the aim object under the thrower, together with the line control added below.
    // Returned because the player and the debug keys both need it.
    auto* trajectory = level.aim->addComponent<TrajectoryControl>();
    trajectory->target = level.target;
    trajectory->start = level.throwPoint;
    trajectory->plane = level.plane;
    trajectory->cameraDir = level.cameraDir;
    trajectory->sensibility = DragGain;
    auto* aimLine = level.aim->addComponent<AimLineControl>();
    aimLine->aimLine = level.aimLine;
    return trajectory;
}

void buildStone(const Level& level) {
    auto* bullet = level.stone->addComponent<Bullet>();
    bullet->speed = StoneSpeed;
    auto* caster = level.stone->addComponent<RayCaster>();
    // A sphere instead of a thin ray, so a stone that only grazes a limb still counts. The radius
    // of 0.12 is half the pebble's width of 0.24; change them together.
    caster->castType = CastType::Sphere;
    caster->radius = StoneRadius;
    level.stone->addComponent<BulletControl>();
}

void buildThrower(const Level& level, TrajectoryControl& trajectory) {
    auto* animator = level.thrower->addComponent<engine::Animator>();
    animator->setController(throwerController());
    auto* player = level.thrower->addComponent<ThrowBullet_Player>();
    player->bulletCount = Throws;
    // An empty object on the right hand joint, so it follows the arm through the throw animation.
    // The path has to match the joint names of the skeleton.
    player->muzzle = makeGroup("Muzzle", level.thrower->transform()->find("Body/Hips/Torso/ArmR/ForearmR/HandR"))->transform();
    player->trajectory = &trajectory;
    // Refers to the template's component, which buildStone must have added by now.
    player->bullet = level.stone->getComponent<Bullet>();
    auto* turn = level.thrower->addComponent<ThrowerTurn>();
    turn->animator = animator;
    // Only the Body joint is handed over for turning. The aim object is its sibling, so turning
    // Body leaves the aim's direction alone.
    turn->body = level.thrower->transform()->find("Body");
    level.thrower->addComponent<ThrowBullet::PlayBack::PlaybackUnit>();
}

} // namespace

void buildGame5Scene() {
    Level level = buildObjects();
    for (int i = 0; i < static_cast<int>(std::size(TargetSpots)); ++i) {
        buildTarget(i, TargetSpots[i]);
    }

    // The order from here is fixed: the thrower needs the trajectory and the stone's Bullet
    // component, so it is built third.
    TrajectoryControl* trajectory = buildAiming(level);
    buildStone(level);
    buildThrower(level, *trajectory);
    buildEffectManager();
    ThrowHud hud = buildThrowHud();

    GameObject::create("ThrowReport")->addComponent<ThrowReport>();
    auto* keys = GameObject::create("ThrowKeys")->addComponent<ThrowKeys>();
    // The keys live on an object of their own and reach the HUD and the aim only through these two
    // references.
    keys->note = hud.note;
    keys->trajectory = trajectory;
    addPauseMenu();
}

} // namespace scenes::throwing
