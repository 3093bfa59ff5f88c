/*
 * Builds the recorder demo from plain shapes and wires its components together. The build
 * functions return the objects or labels that later steps need, and buildRecorderDemoScene() then
 * adds the components and hands their pointers to RecorderDemoKeys. Two roots are recorded, the
 * bodies and the pendulum; the arena, the beam, the labels and the key handling stay outside them.
 */
#include "scenes/tools/RecorderDemoScene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/tools/BouncingBodies.h"
#include "scenes/tools/Pendulum.h"
#include "scenes/tools/RecorderDemoKeys.h"
#include "scenes/menu/PauseMenu.h"
#include "tools/recorder/SupportBehavior.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Vector3;

constexpr const char* KeyHelp = "R: start recording / stop    1: replay at 1x    2: replay at 2x\n"
                                "Space: throw the bodies up";
// Shared by the walls and by BouncingBodies, so that bodies turn back where the walls are drawn.
constexpr float ArenaHalfWidth = 5.0f;

const Color FloorColour{0.32f, 0.34f, 0.4f};
const Color WallColour{0.45f, 0.47f, 0.55f};

void buildView() { makeView({0.0f, 8.5f, -13.0f}, {0.0f, 2.2f, 0.5f}, 50.0f, {50.0f, -30.0f, 0.0f}); }

// The floor is 0.2 thick and centred at -0.1, which puts its top at y = 0, the height
// BouncingBodies bounces from. The walls are 0.3 thick and centred 0.15 beyond the half width, so
// their inner faces lie at exactly 5. The pair along z is 0.6 longer than the arena, to close the
// corners.
void buildArena() {
    GameObject* arena = makeGroup("Arena", nullptr);
    makeShape("Floor", arena->transform(),
              {PrimitiveType::Cube, {0.0f, -0.1f, 0.0f}, {ArenaHalfWidth * 2.0f, 0.2f, ArenaHalfWidth * 2.0f}, {},
               FloorColour});
    for (float side : {-1.0f, 1.0f}) {
        makeShape("Wall", arena->transform(),
                  {PrimitiveType::Cube, {side * (ArenaHalfWidth + 0.15f), 0.3f, 0.0f},
                   {0.3f, 0.6f, ArenaHalfWidth * 2.0f + 0.6f}, {}, WallColour});
        makeShape("Wall", arena->transform(),
                  {PrimitiveType::Cube, {0.0f, 0.3f, side * (ArenaHalfWidth + 0.15f)},
                   {ArenaHalfWidth * 2.0f, 0.6f, 0.3f}, {}, WallColour});
    }
}

// The recorded root of the bouncing bodies: what moves them sits on the root itself, so a
// replay switches it off.
GameObject* buildBodies() {
    GameObject* root = makeGroup("Bodies", nullptr);
    struct Piece {
        const char* name;
        PrimitiveType shape;
        Vector3 at;
        float size;
        Color colour;
    };
    // Each size becomes a uniform scale, from which BouncingBodies takes half as the radius: 0.5
    // for the ball, 0.45 for the crate.
    const Piece pieces[] = {
        {"Ball", PrimitiveType::Sphere, {-3.0f, 4.0f, -1.5f}, 1.0f, {0.95f, 0.35f, 0.3f}},
        {"Crate", PrimitiveType::Cube, {-1.0f, 6.0f, 1.5f}, 0.9f, {0.95f, 0.75f, 0.25f}},
        {"Pill", PrimitiveType::Capsule, {1.2f, 3.0f, -0.5f}, 0.7f, {0.35f, 0.8f, 0.45f}},
        {"Drum", PrimitiveType::Cylinder, {3.0f, 5.0f, 2.0f}, 0.8f, {0.35f, 0.6f, 0.95f}},
    };
    for (const Piece& piece : pieces) {
        makeShape(piece.name, root->transform(), {piece.shape, piece.at, Vector3::one() * piece.size, {}, piece.colour});
    }
    return root;
}

// A hammer hanging from a beam behind the arena; the swing sits on the recorded root.
GameObject* buildPendulum() {
    makeShape("Beam", nullptr, {PrimitiveType::Cube, {0.0f, 7.0f, 4.0f}, {3.0f, 0.3f, 0.3f}, {}, WallColour});
    // The root sits at the pivot, level with the beam. Pendulum turns the root's children, so
    // handle and head share one Hammer group; placed directly under the root, each would turn
    // about its own centre instead of swinging.
    GameObject* root = makeGroup("Pendulum", nullptr, {0.0f, 7.0f, 4.0f});
    GameObject* hammer = makeGroup("Hammer", root->transform());
    makeShape("Handle", hammer->transform(),
              {PrimitiveType::Cylinder, {0.0f, -2.0f, 0.0f}, {0.15f, 2.0f, 0.15f}, {}, {0.6f, 0.45f, 0.3f}});
    // Hanging straight down, the head spans 3.8 to 4.6 below the pivot, so its lowest face is at a
    // height of 2.4.
    makeShape("Head", hammer->transform(),
              {PrimitiveType::Cube, {0.0f, -4.2f, 0.0f}, {1.4f, 0.8f, 0.8f}, Quaternion::identity(),
               {0.75f, 0.75f, 0.8f}});
    return root;
}

struct Labels {
    engine::Text* status;
    engine::Text* banner;
};

// Both labels start empty and are filled by RecorderDemoKeys. The offsets point inwards from the
// pinned corner, hence the negative x at the right and the negative y at the top.
Labels buildOverlay() {
    GameObject* canvas = makeCanvas("Canvas");
    makeTextPanel("Help", canvas->transform(), pinned(TopLeft, {12, -12}, {520, 62}), KeyHelp, 16);
    Labels labels;
    labels.status = makeText("Status", canvas->transform(), pinned(BottomLeft, {16, 12}, {900, 26}), "", 18);
    labels.status->setAlignment(engine::TextAnchor::LowerLeft);
    labels.banner = makeText("Banner", canvas->transform(), pinned(TopRight, {-20, -14}, {360, 48}), "", 34);
    labels.banner->setAlignment(engine::TextAnchor::UpperRight);
    return labels;
}

} // namespace

void buildRecorderDemoScene() {
    // Objects. The scene's SupportBehavior, which recording and replay need, has an object of
    // its own, apart from the recorded roots.
    buildView();
    buildArena();
    GameObject* bodies = buildBodies();
    GameObject* pendulum = buildPendulum();
    Labels labels = buildOverlay();
    GameObject* service = GameObject::create("SupportBehavior");
    GameObject* demo = GameObject::create("RecorderDemo");

    // Components and authored fields.
    auto* bouncing = bodies->addComponent<recorderDemo::BouncingBodies>();
    // A body of radius 0.5 therefore turns back when its centre passes 4.5.
    bouncing->halfWidth = ArenaHalfWidth;
    pendulum->addComponent<recorderDemo::Pendulum>();
    service->addComponent<SupportBehavior>();
    // The keys have an object outside the recorded roots, so a replay that switches off what sits
    // on a root leaves them running.
    auto* keys = demo->addComponent<recorderDemo::RecorderDemoKeys>();

    // Wiring.
    keys->roots = {bodies, pendulum};
    keys->bodies = bouncing;
    keys->status = labels.status;
    keys->banner = labels.banner;
    addPauseMenu();
}

// The first pair of R presses records from 0.5 to 2.5 and the second from 6.0 to 7.0. The gap
// after the 1x replay at 3.0 matters, because R does nothing while a replay is running. The view
// points at a string literal, so it stays valid after the return.
std::string_view recorderDemoTour() {
    return "0.5 key R\n"
           "2.5 key R\n"
           "3.0 key Alpha1\n"
           "6.0 key R\n"
           "7.0 key R\n"
           "7.5 key Alpha2\n";
}

} // namespace scenes
