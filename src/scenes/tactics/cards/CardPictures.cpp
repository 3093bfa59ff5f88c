/*
 * Draws the bitmaps of a card widget by stacking plain shapes on a PixelPainter and wrapping the
 * painted texture as a sprite. In each helper the larger shape goes down first in the rim colour
 * and a smaller one covers its middle, so swapping two paint calls would hide the smaller shape.
 * make() runs the helpers on its first call and afterwards hands out copies of the same shared
 * pointers.
 */
#include "scenes/tactics/cards/CardPictures.h"

#include "engine/render/Sprite.h"
#include "scenes/tactics/cards/PixelPainter.h"

namespace scenes::tactics {
namespace {

using engine::Color;
using engine::Rect;

constexpr int CardWidth = 200;
constexpr int CardHeight = 260;
constexpr int CostSize = 64;

const Color Parchment{0.95f, 0.9f, 0.78f};
const Color ParchmentWarm{1.0f, 0.94f, 0.8f};
const Color Frame{0.36f, 0.25f, 0.16f};
const Color Gold{1.0f, 0.78f, 0.2f};
const Color CostFace{0.96f, 0.94f, 0.88f};
const Color CostRim{0.2f, 0.32f, 0.58f};
const Color CostFaceLit{1.0f, 0.86f, 0.4f};
const Color BackRed{0.55f, 0.14f, 0.12f};
const Color BackTrim{0.9f, 0.75f, 0.45f};

std::shared_ptr<engine::Sprite> sprite(const char* name, const PixelPainter& painter) {
    return engine::Sprite::fromTexture(name, painter.texture());
}

std::shared_ptr<engine::Sprite> cardFace(const char* name, Color frame, float frameWidth, Color face) {
    PixelPainter painter(name, CardWidth, CardHeight);
    painter.roundedRect({0, 0, CardWidth, CardHeight}, 18, frame);
    // Insetting the face by frameWidth leaves the frame visible as a border: 6 gives a 188 x 248
    // face with corner radius 15, 10 gives 180 x 240 with radius 13.
    painter.roundedRect({frameWidth, frameWidth, CardWidth - 2 * frameWidth, CardHeight - 2 * frameWidth},
                        18 - frameWidth * 0.5f, face);
    // The window behind the icon.
    painter.roundedRect({30, 80, 140, 120}, 12, face * Color{0.92f, 0.9f, 0.86f});
    return sprite(name, painter);
}

std::shared_ptr<engine::Sprite> costDisc(const char* name, Color rim, Color face) {
    PixelPainter painter(name, CostSize, CostSize);
    // Radius 31 in a 64-pixel square leaves one pixel for the smoothed edge; the face at 25 leaves
    // a rim 6 wide.
    painter.disc({32, 32}, 31, rim);
    painter.disc({32, 32}, 25, face);
    return sprite(name, painter);
}

std::shared_ptr<engine::Sprite> cardBackPicture() {
    PixelPainter painter("CardBack", 90, 120);
    painter.roundedRect({0, 0, 90, 120}, 10, BackTrim);
    painter.roundedRect({5, 5, 80, 110}, 7, BackRed);
    painter.triangle({45, 95}, {22, 60}, {68, 60}, BackTrim);
    painter.triangle({45, 25}, {68, 60}, {22, 60}, BackTrim);
    // The red halves share the base line y = 60, like the trim halves under them. Pixel centres at
    // 59.5 and 60.5 lie half a pixel inside, so they are fully covered and no trim shows along the
    // join.
    painter.triangle({45, 85}, {29, 60}, {61, 60}, BackRed);
    painter.triangle({45, 35}, {61, 60}, {29, 60}, BackRed);
    return sprite("CardBack", painter);
}

} // namespace

// The struct is filled by position, so the order of the initialisers must follow the order of its
// fields.
CardPictures CardPictures::make() {
    // Painted once for the whole program: they never change, and painting them took most of the
    // time a level took to build.
    static const CardPictures made{
        cardFace("CardBg", Frame, 6, Parchment), cardFace("CardBgSelected", Gold, 10, ParchmentWarm),
        costDisc("CardCost", CostRim, CostFace), costDisc("CardCostSelected", Gold, CostFaceLit), cardBackPicture()};
    return made;
}

} // namespace scenes::tactics
