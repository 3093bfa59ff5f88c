#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "scenes/tactics/cards/CardPictures.h"
#include "scenes/tactics/cards/PixelPainter.h"
#include "tactics/cards/Card.h"

#include <cmath>
#include <string>

namespace scenes::tactics {
namespace {

using engine::Color;
using engine::Vector2;

constexpr int IconSize = 96;

const Color Ink{0.22f, 0.15f, 0.11f};
const Color Strike{0.7f, 0.14f, 0.1f};
const Color Motion{0.12f, 0.4f, 0.48f};
const Color Heal{0.85f, 0.12f, 0.14f};

// A leap: a high arc ending in a heel coming down.
void jumpKick(PixelPainter& p) {
    p.line({12, 14}, {84, 14}, 4, Ink);
    p.arc({48, 30}, 32, 7, 25, 170, Motion);
    p.arrowHead({82, 36}, {0.55f, -0.84f}, 18, 20, Strike);
}

// A blade with its guard and grip, thrown up and to the right.
void throwingKnife(PixelPainter& p) {
    p.line({16, 16}, {32, 32}, 9, Ink);
    p.line({26, 44}, {44, 26}, 6, Ink);
    p.triangle({32, 40}, {40, 32}, {84, 84}, Strike);
}

// Speed lines behind an arrow.
void dash(PixelPainter& p) {
    p.line({16, 66}, {44, 66}, 5, Motion);
    p.line({8, 48}, {44, 48}, 5, Motion);
    p.line({16, 30}, {44, 30}, 5, Motion);
    p.triangle({50, 72}, {86, 48}, {50, 24}, Motion);
}

// A head driven against a wall.
void grabHead(PixelPainter& p) {
    p.roundedRect({70, 10, 14, 76}, 3, Ink);
    p.disc({50, 56}, 14, Strike);
    p.line({12, 28}, {44, 48}, 10, Ink);
    p.line({62, 76}, {66, 84}, 3, Strike);
    p.line({62, 36}, {66, 28}, 3, Strike);
}

// A leg thrust forward, its foot meeting a burst.
void frontKick(PixelPainter& p) {
    p.line({12, 28}, {56, 50}, 12, Ink);
    p.disc({60, 52}, 10, Ink);
    p.line({76, 52}, {88, 52}, 4, Strike);
    p.line({74, 64}, {84, 74}, 4, Strike);
    p.line({74, 40}, {84, 30}, 4, Strike);
}

// A path circling round a foe.
void slip(PixelPainter& p) {
    p.disc({48, 48}, 10, Ink);
    p.arc({48, 48}, 30, 6, 210, 120, Motion);
    p.arrowHead({33, 76}, {-0.87f, -0.5f}, 16, 18, Motion);
}

// Two chevrons shoving to the right.
void push(PixelPainter& p) {
    p.line({22, 74}, {46, 48}, 9, Strike);
    p.line({46, 48}, {22, 22}, 9, Strike);
    p.line({50, 74}, {74, 48}, 9, Strike);
    p.line({74, 48}, {50, 22}, 9, Strike);
}

// A whirl all round the fighter.
void xuanFenTui(PixelPainter& p) {
    p.arc({48, 48}, 32, 7, 20, 160, Strike);
    p.arc({48, 48}, 32, 7, 200, 340, Strike);
    p.arrowHead({18, 62}, {-0.34f, -0.94f}, 16, 18, Strike);
    p.arrowHead({78, 34}, {0.34f, 0.94f}, 16, 18, Strike);
    p.disc({48, 48}, 8, Ink);
}

// A red cross: the fighter's own blood restored.
void xueYao(PixelPainter& p) {
    p.roundedRect({38, 14, 20, 68}, 4, Heal);
    p.roundedRect({14, 38, 68, 20}, 4, Heal);
}

// Arrows out along the four lines.
void aoe1(PixelPainter& p) {
    const Vector2 centre{48, 48};
    const Vector2 directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (Vector2 d : directions) {
        p.line(centre + d * 8, centre + d * 28, 6, Strike);
        p.arrowHead(centre + d * 44, d, 16, 18, Strike);
    }
    p.disc(centre, 8, Ink);
}

// A burst round a centre.
void aoe2(PixelPainter& p) {
    const Vector2 centre{48, 48};
    for (int i = 0; i < 8; ++i) {
        float radians = static_cast<float>(i) * 45.0f * engine::Mathf::Deg2Rad;
        Vector2 d{std::cos(radians), std::sin(radians)};
        p.line(centre + d * 20, centre + d * 40, 6, Strike);
    }
    p.disc(centre, 13, Ink);
}

// A fist with motion lines behind it.
void punch(PixelPainter& p) {
    p.roundedRect({36, 30, 44, 38}, 10, Ink);
    p.roundedRect({30, 26, 22, 16}, 7, Ink);
    p.line({10, 60}, {26, 60}, 4, Motion);
    p.line({6, 48}, {26, 48}, 4, Motion);
    p.line({10, 36}, {24, 36}, 4, Motion);
}

// A step forward.
void move(PixelPainter& p) {
    p.line({48, 14}, {48, 60}, 10, Motion);
    p.triangle({26, 58}, {48, 86}, {70, 58}, Motion);
}

using Glyph = void (*)(PixelPainter&);

struct IconRecipe {
    CardEnum kind;
    Glyph draw;
};

constexpr IconRecipe Recipes[] = {
    {CardEnum::Jump_Kick, jumpKick},
    {CardEnum::Throwing_Knife, throwingKnife},
    {CardEnum::Dash, dash},
    {CardEnum::GrabHead, grabHead},
    {CardEnum::Front_Kick, frontKick},
    {CardEnum::Slip, slip},
    {CardEnum::Push, push},
    {CardEnum::XuanFenTui, xuanFenTui},
    {CardEnum::XueYao, xueYao},
    {CardEnum::AOE1, aoe1},
    {CardEnum::AOE2, aoe2},
    {CardEnum::Punch, punch},
    {CardEnum::Move, move},
};

std::vector<std::shared_ptr<engine::Sprite>> paintCardIcons() {
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    for (const IconRecipe& recipe : Recipes) {
        std::string name(cardIconName(recipe.kind));
        PixelPainter painter(name, IconSize, IconSize);
        recipe.draw(painter);
        icons.push_back(engine::Sprite::fromTexture(name, painter.texture()));
    }
    return icons;
}

} // namespace

std::vector<std::shared_ptr<engine::Sprite>> makeCardIcons() {
    // Painted once for the whole program, as the card pictures are.
    static const std::vector<std::shared_ptr<engine::Sprite>> made = paintCardIcons();
    return made;
}

} // namespace scenes::tactics
