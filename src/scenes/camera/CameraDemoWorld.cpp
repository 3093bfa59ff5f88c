/*
 * Creates the arena's objects: a chequered board with grass around it, groups of stone scenery, a
 * fighter, the orbit camera and a sun. Board tiles and grass are placed relative to a root at the
 * board's centre, while scenery groups and the fighter get world positions. The layout numbers
 * therefore depend on one another: the board size, the shared centre and the cell-to-world rule
 * have to change together. The builders don't call each other, apart from the board adding its own
 * grass.
 */
#include "scenes/camera/CameraDemoWorld.h"

#include "camera/PlayerCameraControl.h"
#include "camera/SphereTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "scenes/effects/EffectResources.h"
#include "scenes/effects/Shapes.h"

namespace scenes::cameraDemo {
namespace {

using effects::shape;
using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

// Must agree with BoardCentre: six cells at 0 to 5 have their middle at (6 - 1) / 2 = 2.5. It
// should stay even, because the grass works with a whole number of squares on each side of the
// middle.
constexpr int BoardSize = 6;

struct Piece {
    Vector3 position; // relative to its group
    Vector3 size;
};

// Pieces of one group share a root, so that a caller can treat a whole side of the arena as a
// unit.
struct SceneryGroup {
    const char* name;
    Vector3 position;
    std::vector<Piece> pieces;
};

// Pieces stand on the ground: a piece's y is half its height.
std::vector<SceneryGroup> sceneryGroups() {
    // The groups sit 1.1 units outside the board on all four sides. The cells reach from -0.5 to
    // 5.5 in x and from 0.5 to -5.5 in z, which gives -1.6 and 6.6 for the pillars, 1.6 and -6.6
    // for the walls.
    return {
        {"NorthWall",
         {2.5f, 0.0f, 1.6f},
         {{{-2.0f, 1.0f, 0.0f}, {1.6f, 2.0f, 0.5f}}, {{1.5f, 1.25f, 0.0f}, {2.4f, 2.5f, 0.5f}}}},
        {"SouthWall",
         {2.5f, 0.0f, -6.6f},
         {{{-1.5f, 0.75f, 0.0f}, {2.2f, 1.5f, 0.5f}}, {{2.0f, 1.1f, 0.0f}, {1.2f, 2.2f, 0.5f}}}},
        {"WestPillars",
         {-1.6f, 0.0f, -2.5f},
         {{{0.0f, 1.2f, -2.0f}, {0.6f, 2.4f, 0.6f}}, {{0.0f, 0.9f, 1.8f}, {0.6f, 1.8f, 0.6f}}}},
        {"EastPillars",
         {6.6f, 0.0f, -2.5f},
         {{{0.0f, 1.5f, -1.5f}, {0.6f, 3.0f, 0.6f}}, {{0.0f, 1.0f, 2.0f}, {0.6f, 2.0f, 0.6f}}}},
    };
}

// The grass around the board, in one-unit squares that stop at the board's edge: faces are drawn
// farthest first, and one large ground face under the board would be drawn over the near cells.
void buildGround(engine::Transform& board) {
    // Gives 16 x 16 = 256 squares, of which the 36 under the board are left out, so 220 are made.
    // The number grows with the square of this value.
    constexpr int Reach = 8; // units from the board's middle
    const int boardHalf = BoardSize / 2;
    engine::GameObject* ground = engine::GameObject::create("Ground");
    ground->transform()->setParent(&board, false);
    for (int x = -Reach; x < Reach; ++x) {
        for (int z = -Reach; z < Reach; ++z) {
            // x and z name a square's lower corner, so the range is half open: corners -3 to 2
            // cover the board from -3 to 3.
            bool underBoard = x >= -boardHalf && x < boardHalf && z >= -boardHalf && z < boardHalf;
            if (!underBoard) {
                // Adding 0.5 turns the corner into the square's centre. The top of the grass is at
                // -0.15 + 0.05 = -0.1, level with the underside of the board's cells, so the board
                // stands slightly proud of it.
                shape("Grass", ground->transform(), PrimitiveType::Cube,
                      {static_cast<float>(x) + 0.5f, -0.15f, static_cast<float>(z) + 0.5f}, {1.0f, 0.1f, 1.0f},
                      {0.2f, 0.3f, 0.2f});
            }
        }
    }
}

} // namespace

engine::Transform* buildBoard() {
    engine::GameObject* board = engine::GameObject::create("Board");
    board->transform()->setPosition(BoardCentre);
    const Color light{0.78f, 0.72f, 0.6f};
    const Color dark{0.45f, 0.38f, 0.3f};
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 0; column < BoardSize; ++column) {
            // Subtracting the centre turns the cell's world position into one relative to the
            // root. Row 0, column 0 becomes (-2.5, -0.05, 2.5), which lands at world x = 0, z = 0;
            // the cell's top is at y = 0, where the fighter stands.
            Vector3 cell{static_cast<float>(column) - BoardCentre.x, -0.05f,
                         -static_cast<float>(row) - BoardCentre.z};
            // Tiles of 0.96 on a grid of 1 leave thin gaps that show the grid. The parity of row +
            // column alternates the colours, so (0, 0) is light and (0, 1) is dark.
            shape("Cell", board->transform(), PrimitiveType::Cube, cell, {0.96f, 0.1f, 0.96f},
                  (row + column) % 2 == 0 ? light : dark);
        }
    }
    buildGround(*board->transform());
    return board->transform();
}

// The returned roots are in the order of the table, one for each group, and have no parent.
std::vector<engine::Transform*> buildScenery() {
    std::vector<engine::Transform*> roots;
    for (const SceneryGroup& group : sceneryGroups()) {
        engine::GameObject* root = engine::GameObject::create(group.name);
        root->transform()->setPosition(group.position);
        for (const Piece& piece : group.pieces) {
            shape("Stone", root->transform(), PrimitiveType::Cube, piece.position, piece.size,
                  {0.55f, 0.55f, 0.6f});
        }
        roots.push_back(root->transform());
    }
    return roots;
}

// The root is at the fighter's feet, so moving it to a cell needs no height correction: row 2,
// column 3 is (3, 0, -2). The indices aren't checked, and values outside 0 to 5 put the fighter
// off the board.
engine::GameObject* buildFighter(int row, int column) {
    engine::GameObject* fighter = engine::GameObject::create("Fighter");
    fighter->transform()->setPosition({static_cast<float>(column), 0.0f, -static_cast<float>(row)});
    const Color shirt{0.15f, 0.35f, 0.8f};
    shape("Legs", fighter->transform(), PrimitiveType::Capsule, {0.0f, 0.45f, 0.0f}, {0.35f, 0.45f, 0.3f},
          {0.2f, 0.2f, 0.25f});
    shape("Body", fighter->transform(), PrimitiveType::Capsule, {0.0f, 1.05f, 0.0f}, {0.45f, 0.4f, 0.35f},
          shirt);
    shape("Head", fighter->transform(), PrimitiveType::Sphere, {0.0f, 1.6f, 0.0f}, {0.38f, 0.38f, 0.38f},
          {0.95f, 0.8f, 0.65f});
    // The fist is set towards +z and +x, which makes the way the fighter faces visible on an
    // otherwise symmetrical figure.
    shape("Fist", fighter->transform(), PrimitiveType::Sphere, {0.25f, 1.1f, 0.3f}, {0.18f, 0.18f, 0.18f},
          {0.95f, 0.8f, 0.65f});
    return fighter;
}

PlayerCameraControl* buildOrbitCamera() {
    engine::GameObject* view = engine::GameObject::create("Main Camera");
    view->setTag("MainCamera");
    auto* camera = view->addComponent<engine::Camera>();
    camera->setFieldOfView(55.0f);
    // Upright, the view widens as a square one would be, so the arena stays whole.
    camera->setMinimumAspect(1.0f);
    auto* control = view->addComponent<PlayerCameraControl>();
    // The orbit is centred on the board and not on the fighter, so it stays put while the fighter
    // moves.
    control->target = BoardCentre;
    control->distance = 11.0f;
    control->angle = {55.0f, 225.0f, 0.0f};
    control->offset = {0.0f, 0.5f, 0.0f};
    control->isRotate = true;
    view->addComponent<SphereTransform>();
    addShakeCamera(*view);
    return control;
}

void buildLight() {
    engine::GameObject* sun = engine::GameObject::create("Sun");
    // The sun is given a direction but no position.
    sun->transform()->setEulerAngles({50.0f, 30.0f, 0.0f});
    sun->addComponent<engine::Light>()->setIntensity(1.1f);
}

} // namespace scenes::cameraDemo
