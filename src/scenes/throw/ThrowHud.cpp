/*
 * Lays out the level's canvas in code: the captions, the row of throws left, and two hidden
 * outcome screens wired to one UI control. The control is made first, because the screens register
 * their restart buttons with it and it is then given the row and the screens to drive. The stone
 * icon is drawn pixel by pixel, so it needs no image file. Later siblings are drawn over earlier
 * ones, so the order of creation matters.
 */
#include "scenes/throw/ThrowHud.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "prototypes/throw/ThrowBullet_UIControl.h"
#include "scenes/SceneKit.h"

#include <algorithm>
#include <cmath>

namespace scenes::throwing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

const Color Gold{1.0f, 0.82f, 0.3f, 1.0f};
const Color Dim{0.0f, 0.0f, 0.0f, 0.55f};

// One point serves as both anchors and as pivot, so the widget keeps its size and the position is
// an offset from that point. With {1, 1} and {-56, -52}, its top-right corner sits 56 left of and
// 52 below the parent's.
WidgetSpec pinnedAt(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, anchor, position, size};
}

// The anchors span the parent's corners and the size adds nothing, so the widget stretches with
// its parent.
WidgetSpec fullScreen() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}; }

// A throwing stone: a round, shaded pebble with a light rim.
std::shared_ptr<engine::Sprite> stoneIcon() {
    constexpr int Size = 64;
    auto texture = engine::Texture::solid("StoneIcon", Size, Size, Color::clear());
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Maps pixel centres to -1..1 across the icon: x = 0 gives about -0.98 and x = 32
            // about 0.02.
            float dx = (static_cast<float>(x) + 0.5f) / Size * 2.0f - 1.0f;
            float dy = (static_cast<float>(y) + 0.5f) / Size * 2.0f - 1.0f;
            float distance = std::sqrt(dx * dx + dy * dy);
            // The radius is 32 pixels, so this is the distance to the edge in pixels. Clamping it
            // to 1 fades the outermost pixel instead of leaving a jagged outline.
            float cover = std::clamp((1.0f - distance) * Size * 0.5f, 0.0f, 1.0f);
            if (cover <= 0.0f) {
                continue;
            }
            // Brightest towards low x and y: the centre gets 0.75, dx = dy = 0.5 gets 0.4, and dx
            // = dy = -0.5 would get 1.1 and is cut to 1.
            float light = std::clamp(0.75f - 0.35f * (dx + dy), 0.3f, 1.0f);
            // The rim covers the outer 0.18 of the radius, nearly 6 pixels.
            Color stone = distance > 0.82f ? Gold : Color{0.95f * light, 0.45f * light, 0.15f * light, 1.0f};
            stone.a = cover;
            texture->setPixel(x, y, stone);
        }
    }
    return engine::Sprite::fromTexture("StoneIcon", texture);
}

// The row of throws left: a container in the top-right corner whose first child is the hidden
// icon template the row is copied from.
GameObject* bulletRow(Transform* canvas) {
    GameObject* row = makeWidget("Bullets", canvas, fullScreen());
    engine::Image* icon = makeImage("BulletIcon", row->transform(), pinnedAt({1, 1}, {-56, -52}, {44, 44}), Color::white());
    icon->setSprite(stoneIcon());
    // Decoration only: a press on the icon should not be caught by it.
    icon->setRaycastTarget(false);
    icon->gameObject()->setActive(false);
    return row;
}

// A dimmed screen with a panel of two lines and a restart button, hidden until the outcome.
GameObject* outcomeScreen(const std::string& name, Transform* canvas, const std::string& title,
                          const std::string& line, Color panelColor, ThrowBullet_UIControl& control) {
    engine::Image* dim = makeImage(name, canvas, fullScreen(), Dim);
    Transform* panel = makeImage("Panel", dim->transform(), pinnedAt({0.5f, 0.5f}, {}, {520, 330}), panelColor)->transform();
    makeText("Title", panel, pinnedAt({0.5f, 1}, {0, -28}, {480, 96}), title, 72, Gold);
    makeText("Line", panel, pinnedAt({0.5f, 1}, {0, -132}, {480, 44}), line, 30);
    engine::Button* restart =
        makeButton("RestartButton", panel, pinnedAt({0.5f, 0}, {0, 40}, {260, 84}), "RESTART", Color{0.25f, 0.45f, 0.8f});
    // Both screens call the same handler, so restarting works alike after a win and a loss.
    restart->onClick.add(&control, &ThrowBullet_UIControl::OnClickRestartButton);
    control.restartButton = restart->gameObject();
    dim->gameObject()->setActive(false);
    return dim->gameObject();
}

} // namespace

ThrowHud buildThrowHud() {
    GameObject* canvas = makeCanvas("Canvas");
    Transform* root = canvas->transform();
    auto* control = makeWidget("HUD", root, fullScreen())->addComponent<ThrowBullet_UIControl>();

    makeText("Title", root, {{0, 1}, {0, 1}, {0, 1}, {24, -16}, {640, 50}}, "KNOCK DOWN EVERY TARGET", 34, Gold)
        ->setAlignment(engine::TextAnchor::MiddleLeft);
    makeText("Keys", root, {{0, 1}, {0, 1}, {0, 1}, {24, -62}, {640, 30}}, "L snapshot    P play back    D path lines", 20,
             Color{0.85f, 0.85f, 0.9f, 0.9f})
        ->setAlignment(engine::TextAnchor::MiddleLeft);
    // Starts empty and is returned to the caller, which decides who writes to it.
    engine::Text* note = makeText("Note", root, {{0, 1}, {0, 1}, {0, 1}, {24, -94}, {640, 30}}, "", 22);
    note->setAlignment(engine::TextAnchor::MiddleLeft);
    makeImage("HintBacking", root, {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 44}}, Color{0.05f, 0.06f, 0.1f, 0.55f})
        ->setRaycastTarget(false);
    makeText("Hint", root, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 4}, {760, 36}},
             "Press to aim  -  drag sideways to curve  -  release to throw", 22, Color{0.92f, 0.92f, 0.92f, 1.0f});

    control->bullets = bulletRow(root);
    // Failure first: when both outcomes are announced, the victory screen lies on top.
    control->failedUI = outcomeScreen("FailedUI", root, "FAILED", "Out of throws", Color{0.3f, 0.12f, 0.12f, 0.95f}, *control);
    control->vectoryUI =
        outcomeScreen("VictoryUI", root, "VICTORY", "Every target is down", Color{0.12f, 0.26f, 0.16f, 0.95f}, *control);
    return {control, note};
}

} // namespace scenes::throwing
