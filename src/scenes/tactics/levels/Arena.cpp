#include "scenes/tactics/levels/Arena.h"

#include "camera/PlayerCameraControl.h"
#include "camera/SphereTransform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "feedback/ScreenFeedback.h"
#include "scenes/SceneKit.h"
#include "tactics/board/GridsCtrl.h"
#include "tactics/presentation/ObstacleDeal.h"
#include "tactics/presentation/ReachMark.h"

#include <algorithm>
#include <string>

namespace scenes::tactics {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Vector3;

const Color Tile{0.83f, 0.74f, 0.58f};
const Color Ground{0.16f, 0.17f, 0.2f};
const Color Crate{0.55f, 0.36f, 0.2f};
const Color DoorFrame{0.35f, 0.22f, 0.12f};
const Color Stone{0.52f, 0.55f, 0.62f};
const Color StoneDim{0.4f, 0.42f, 0.5f};
const Color StoneGradient{0.7f, 0.72f, 0.78f};
const Color MoveFill{0.16f, 0.42f, 0.9f};
const Color MoveDot{0.72f, 0.86f, 1.0f};
const Color AttackEdge{1.0f, 0.55f, 0.32f};
const Color TargetEdge{1.0f, 0.97f, 0.7f};

// Four bars along a cell's edges, `width` wide, at `height` above its centre.
GameObject* cellFrame(const char* name, engine::Transform* cell, float width, float height, Color color) {
    GameObject* frame = makeGroup(name, cell, {0, height, 0});
    constexpr float Edge = 0.44f; // from the centre; a cell is one unit wide
    const float length = 2.0f * Edge + width;
    for (float side : {-Edge, Edge}) {
        makeShape("Bar", frame->transform(), {PrimitiveType::Cube, {0, 0, side}, {length, 0.03f, width}, {}, color});
        makeShape("Bar", frame->transform(), {PrimitiveType::Cube, {side, 0, 0}, {width, 0.03f, length}, {}, color});
    }
    frame->setActive(false);
    return frame;
}

// A fill of its own over the highlight, dotted like a die's five.
GameObject* moveMark(engine::Transform* cell) {
    const Quaternion flat = Quaternion::euler(90, 0, 0);
    GameObject* fill = makeShape("MoveMark", cell, {PrimitiveType::Quad, {0, 0.025f, 0}, {0.86f, 0.86f, 1.0f}, flat, MoveFill});
    for (Vector3 dot : {Vector3{0, 0, 0}, Vector3{-0.22f, 0, -0.22f}, Vector3{0.22f, 0, -0.22f},
                        Vector3{-0.22f, 0, 0.22f}, Vector3{0.22f, 0, 0.22f}}) {
        // Quad space: the fill is turned flat, so its y runs along the board's z.
        makeShape("Dot", fill->transform(), {PrimitiveType::Quad, {dot.x, dot.z, -0.01f}, {0.12f, 0.12f, 1.0f}, {}, MoveDot});
    }
    fill->setActive(false);
    return fill;
}

// A cell: its tile, the highlight shown when a card can reach it, and a marker.
engine::Prefab cellTemplate() {
    return engine::Prefab("Cell", [] {
        GameObject* cell = GameObject::create("Cell");
        auto* grid = cell->addComponent<Grid>();
        makeShape("Tile", cell->transform(), {PrimitiveType::Cube, {0, -0.05f, 0}, {0.94f, 0.1f, 0.94f}, {}, Tile});
        GameObject* highlight = makeShape("Highlight", cell->transform(),
                                          {PrimitiveType::Quad, {0, 0.02f, 0}, {0.86f, 0.86f, 1.0f},
                                           Quaternion::euler(90, 0, 0), grid->gridTip});
        highlight->setActive(false);
        GameObject* tip = makeGroup("SelectTip", cell->transform(), {0, 0.03f, 0});
        tip->setActive(false);
        grid->renderTran = highlight;
        grid->selectTipGo = tip;
        auto* marks = cell->addComponent<ReachMark>();
        marks->cell = grid;
        marks->moveMark = moveMark(cell->transform());
        marks->attackFrame = cellFrame("AttackFrame", cell->transform(), 0.07f, 0.05f, AttackEdge);
        marks->targetFrame = cellFrame("TargetFrame", cell->transform(), 0.11f, 0.06f, TargetEdge);
        return cell;
    });
}

// Door cells lie just beyond the edge, one on every side.
std::vector<std::vector<int>> doorCells(const BoardShape& shape) {
    int lastRow = shape.rows - 1;
    int lastColumn = shape.columns - 1;
    return {{-1, lastColumn / 2}, {shape.rows, (lastColumn + 1) / 2}, {lastRow / 2, -1}, {(lastRow + 1) / 2, shape.columns}};
}

void buildDoor(GameObject* board, const BoardShape& shape, const std::vector<int>& cell, std::vector<engine::Ref<Grid>>& doors) {
    GameObject* door = makeGroup("Door", board->transform(), shape.cellPosition(cell[0], cell[1]));
    auto* grid = door->addComponent<Grid>();
    grid->initXY(cell[0], cell[1]);
    grid->gridTypee = GridType::door;
    bool alongRows = cell[0] < 0 || cell[0] >= shape.rows; // the doorway faces the board
    Vector3 side = alongRows ? Vector3{0.45f, 0, 0} : Vector3{0, 0, 0.45f};
    makeSolidShape("PostA", door->transform(), {PrimitiveType::Cube, side + Vector3{0, 0.8f, 0}, {0.1f, 1.6f, 0.1f}, {}, DoorFrame});
    makeSolidShape("PostB", door->transform(), {PrimitiveType::Cube, Vector3{0, 0.8f, 0} - side, {0.1f, 1.6f, 0.1f}, {}, DoorFrame});
    Vector3 lintel = alongRows ? Vector3{1.0f, 0.12f, 0.12f} : Vector3{0.12f, 0.12f, 1.0f};
    makeSolidShape("Lintel", door->transform(), {PrimitiveType::Cube, {0, 1.6f, 0}, lintel, {}, DoorFrame});
    doors.push_back(grid);
}

// A wall of pillars and low blocks on the given cells beyond one edge of the board, around the
// fader root it belongs to; the door cell of that side stays open.
void buildWall(const char* name, const BoardShape& shape, const std::vector<std::vector<int>>& cells,
               ObstacleDeal& fader) {
    Vector3 middle;
    for (const std::vector<int>& cell : cells) {
        middle += shape.cellPosition(cell[0], cell[1]) / static_cast<float>(cells.size());
    }
    GameObject* root = makeGroup(name, nullptr, middle);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Vector3 at = shape.cellPosition(cells[i][0], cells[i][1]) - middle;
        bool pillar = i % 2 == 0;
        GameObject* piece = makeSolidShape(pillar ? "Pillar" : "Block", root->transform(),
                                      {pillar ? PrimitiveType::Cylinder : PrimitiveType::Cube,
                                       at + Vector3{0, pillar ? 1.0f : 0.4f, 0},
                                       pillar ? Vector3{0.5f, 1.0f, 0.5f} : Vector3{0.9f, 0.8f, 0.5f}, {}, Stone});
        auto* renderer = piece->getComponent<engine::MeshRenderer>();
        renderer->material().setColor("_ColorDimExtra", StoneDim);
        renderer->material().setColor("_ColorGradient", StoneGradient);
    }
    fader.ObstacleRoots.push_back(root->transform());
}

// The cells of the ring just beyond the board's edges, one side at a time, without the doors.
std::vector<std::vector<std::vector<int>>> wallCells(const BoardShape& shape) {
    std::vector<std::vector<int>> doors = doorCells(shape);
    auto open = [&](int r, int c) {
        for (const std::vector<int>& door : doors) {
            if (door[0] == r && door[1] == c) {
                return false;
            }
        }
        return true;
    };
    std::vector<std::vector<std::vector<int>>> sides(4);
    for (int c = -1; c <= shape.columns; ++c) {
        if (open(-1, c)) {
            sides[0].push_back({-1, c});
        }
        if (open(shape.rows, c)) {
            sides[1].push_back({shape.rows, c});
        }
    }
    for (int r = 0; r < shape.rows; ++r) {
        if (open(r, -1)) {
            sides[2].push_back({r, -1});
        }
        if (open(r, shape.columns)) {
            sides[3].push_back({r, shape.columns});
        }
    }
    return sides;
}

} // namespace

Vector3 BoardShape::anchor() const {
    return {-static_cast<float>(columns - 1) * 0.5f, 0.0f, static_cast<float>(rows - 1) * 0.5f};
}

Vector3 BoardShape::cellPosition(int row, int column) const {
    return anchor() + Vector3{static_cast<float>(column), 0.0f, -static_cast<float>(row)};
}

GameObject* buildBoard(const BoardShape& shape, const std::vector<std::vector<int>>& barriers) {
    GameObject* board = GameObject::create("Grids");
    auto* grids = board->addComponent<GridsCtrl>();
    makeGroup("Anchor", board->transform(), shape.anchor());
    grids->gridPrefab = cellTemplate();
    // One slab under all the tiles: a body lying across two cells rests on a flat top, not on
    // the edges of the gap between their tiles.
    auto* surface = makeGroup("BoardSurface", board->transform())->addComponent<engine::BoxCollider>();
    surface->setCenter({0.0f, -0.05f, 0.0f});
    surface->setSize({static_cast<float>(shape.columns), 0.1f, static_cast<float>(shape.rows)});
    for (const std::vector<int>& cell : doorCells(shape)) {
        buildDoor(board, shape, cell, grids->doorGrids);
    }
    for (const std::vector<int>& cell : barriers) {
        makeSolidShape("Crate", board->transform(),
                  {PrimitiveType::Cube, shape.cellPosition(cell[0], cell[1]) + Vector3{0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, {}, Crate});
    }
    return board;
}

void buildArena(const BoardShape& shape) {
    makeSolidShape("Floor", nullptr, {PrimitiveType::Plane, {0, -0.11f, 0}, {2.0f, 1.0f, 2.0f}, {}, Ground});
    GameObject* centre = makeGroup("ArenaCentre", nullptr);
    auto* fader = GameObject::create("ObstacleDeal")->addComponent<ObstacleDeal>();
    fader->sceneRoot = centre->transform();
    fader->color1 = Stone;
    fader->color2 = StoneDim;
    fader->color3 = StoneGradient;
    const char* names[] = {"NorthWall", "SouthWall", "WestWall", "EastWall"};
    std::vector<std::vector<std::vector<int>>> sides = wallCells(shape);
    for (std::size_t i = 0; i < sides.size(); ++i) {
        buildWall(names[i], shape, sides[i], *fader);
    }
}

GameObject* buildCameraRig(const BoardShape& shape, float fieldOfView) {
    GameObject* light = GameObject::create("Directional Light");
    light->transform()->setRotation(Quaternion::euler(55, -35, 0));
    light->addComponent<engine::Light>();

    GameObject* rig = GameObject::create("Main Camera");
    rig->setTag("MainCamera");
    auto* camera = rig->addComponent<engine::Camera>();
    camera->setFieldOfView(fieldOfView);
    // The board with its walls takes about half the width of a landscape view: upright, the view
    // widens as a square one would be, which keeps the board whole and as large as it fits.
    camera->setMinimumAspect(1.0f);
    auto* orbit = rig->addComponent<PlayerCameraControl>();
    // Looking at a point below the board's centre keeps the board clear of the hand of cards.
    orbit->target = Vector3::zero();
    orbit->offset = {0.0f, -0.6f, 0.0f};
    orbit->distance = 3.5f + 1.25f * static_cast<float>(std::max(shape.rows, shape.columns));
    orbit->angle = {42.0f, 225.0f, 0.0f};
    orbit->isRotate = true;
    rig->addComponent<SphereTransform>();
    rig->addComponent<ShakeCamera>()->setEnabled(false);
    return rig;
}

} // namespace scenes::tactics
