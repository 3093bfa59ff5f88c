#include "PaintFixture.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using testing_support::background;
using testing_support::near;
using testing_support::Rgb;
using testing_support::screenPixel;

namespace {

using ScenePainting = testing_support::PaintFixture;

bool reddish(Rgb c) {
    return c.r > 120 && c.g < 30 && c.b < 30;
}

} // namespace

TEST_F(ScenePainting, ARedQuadStraightAheadLandsInTheScreenCentre) {
    Camera* eye = camera();
    shape(PrimitiveType::Quad, {0, 0, 5}, Color::red());
    backend::sdl::Picture picture = frame();
    EXPECT_TRUE(reddish(screenPixel(picture, 640, 360))) << screenPixel(picture, 640, 360);
    EXPECT_TRUE(near(screenPixel(picture, 20, 20), background()));

    // Its edges are where the camera's own arithmetic puts them.
    Vector3 right = eye->worldToScreenPoint({0.5f, 0, 5});
    Vector3 top = eye->worldToScreenPoint({0, 0.5f, 5});
    EXPECT_TRUE(reddish(screenPixel(picture, right.x - 2, 360)));
    EXPECT_TRUE(near(screenPixel(picture, right.x + 2, 360), background()));
    EXPECT_TRUE(reddish(screenPixel(picture, 640, top.y - 2)));
    EXPECT_TRUE(near(screenPixel(picture, 640, top.y + 2), background()));
}

TEST_F(ScenePainting, TheViewportRectangleMovesThePicture) {
    Camera* eye = camera();
    eye->setRect({0.1f, 0.0f, 1.0f, 1.0f}); // a camera shake's offset, exaggerated
    shape(PrimitiveType::Quad, {0, 0, 5}, Color::red());
    backend::sdl::Picture picture = frame();
    EXPECT_TRUE(reddish(screenPixel(picture, 640 + 128, 360)));
    EXPECT_FALSE(reddish(screenPixel(picture, 640 - 60, 360)));
    // Left of the moved rectangle nothing of the scene is drawn.
    EXPECT_TRUE(near(screenPixel(picture, 60, 360), background()));
}

TEST_F(ScenePainting, OnlyTheFrontOfAQuadIsDrawn) {
    camera();
    MeshRenderer* quad = shape(PrimitiveType::Quad, {0, 0, 5}, Color::red());
    quad->transform()->setRotation(Quaternion::euler(0, 180, 0));
    EXPECT_TRUE(near(screenPixel(frame(), 640, 360), background()));
}

TEST_F(ScenePainting, AFloorRunningUnderTheCameraIsCutAtTheNearPlaneWithoutSmearing) {
    camera({0, 1, 0});
    // 10 x 10 units lying flat around the camera, half of it behind: drawn naively, the corners
    // behind the camera would fold over the sky.
    shape(PrimitiveType::Quad, {0, 0, 0}, Color::green(), {10, 10, 1})
        ->transform()
        ->setRotation(Quaternion::euler(90, 0, 0));
    backend::sdl::Picture picture = frame();
    for (float x : {10.0f, 640.0f, 1270.0f}) {
        EXPECT_TRUE(near(screenPixel(picture, x, 700), background())) << x;
        EXPECT_TRUE(near(screenPixel(picture, x, 380), background())) << x;
        Rgb floor = screenPixel(picture, x, 10);
        EXPECT_TRUE(floor.g > 100 && floor.r < 20 && floor.b < 20) << x << " " << floor;
    }
}

TEST_F(ScenePainting, SeeThroughQuadsBlendFromBackToFrontWhateverTheirOrder) {
    camera();
    // The nearer one first: drawn in that order, the far one would cover it. The blue one spans
    // x 469 to 624 on the screen, the red one 557 to 765.
    shape(PrimitiveType::Quad, {-0.6f, 0, 4}, Color(0, 0, 1, 0.5f));
    shape(PrimitiveType::Quad, {0.2f, 0, 6}, Color(1, 0, 0, 0.5f), {2, 2, 1});
    backend::sdl::Picture picture = frame();
    Rgb sky = background();
    Rgb blueOnly = screenPixel(picture, 500, 360);
    Rgb redOnly = screenPixel(picture, 700, 360);
    Rgb both = screenPixel(picture, 590, 360);
    // Red over the sky, then blue over that: both = red-only / 2 + blue-only - sky / 2.
    auto blended = [](int red, int blue, int under) { return red / 2 + blue - under / 2; };
    Rgb expected{blended(redOnly.r, blueOnly.r, sky.r), blended(redOnly.g, blueOnly.g, sky.g),
                 blended(redOnly.b, blueOnly.b, sky.b)};
    EXPECT_GT(redOnly.r, sky.r + 40);
    EXPECT_GT(blueOnly.b, sky.b + 40);
    EXPECT_TRUE(near(both, expected, 3)) << both << " expected " << expected;
}

TEST_F(ScenePainting, ParticlesAndDebugLinesAreDrawnWhereTheyAre) {
    Camera* eye = camera();
    GameObject* spray = GameObject::create("Spray");
    spray->transform()->setPosition({-1, 0, 5});
    ParticleSettings settings;
    settings.burst = 20;
    settings.speed = 0.0f; // they stay where they are born
    settings.size = 0.5f;
    settings.color = Color::yellow();
    spray->addComponent<ParticleSystem>(settings)->play();
    Debug::drawLine({1, -1, 5}, {1, 1, 5}, Color::red(), 1.0f);
    backend::sdl::Picture picture = frame();

    Vector3 dots = eye->worldToScreenPoint({-1, 0, 5});
    Rgb dot = screenPixel(picture, dots.x, dots.y);
    EXPECT_TRUE(dot.r > 200 && dot.g > 180 && dot.b < 80) << dot;
    Vector3 line = eye->worldToScreenPoint({1, 0, 5});
    EXPECT_TRUE(reddish(screenPixel(picture, line.x, line.y)) ||
                reddish(screenPixel(picture, line.x - 1, line.y)))
        << screenPixel(picture, line.x, line.y);
    EXPECT_TRUE(near(screenPixel(picture, (dots.x + line.x) / 2, 360), background()));
}

TEST_F(ScenePainting, WhatStandsStillIsKeptButEveryChangeShows) {
    Camera* eye = camera();
    MeshRenderer* quad = shape(PrimitiveType::Quad, {0, 0, 5}, Color::red());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(reddish(screenPixel(frame(), 640, 360)));
    }
    quad->material().setColor("_Color", Color::blue());
    Rgb blue = screenPixel(frame(), 640, 360);
    EXPECT_TRUE(blue.b > 120 && blue.r < 30) << blue;

    frame();
    quad->transform()->setPosition({1, 0, 5});
    backend::sdl::Picture moved = frame();
    EXPECT_TRUE(near(screenPixel(moved, 640, 360), background()));
    Vector3 now = eye->worldToScreenPoint({1, 0, 5});
    EXPECT_FALSE(near(screenPixel(moved, now.x, now.y), background()));

    frame();
    eye->transform()->setPosition({1, 0, 0}); // the camera follows: the quad is ahead again
    EXPECT_FALSE(near(screenPixel(frame(), 640, 360), background()));
    frame();
    EXPECT_TRUE(near(screenPixel(frame(), 640 + 66, 360), background()));
    // A cube's front face, half a unit nearer, reaches a little further out than the quad did.
    quad->setMesh(Mesh::primitive(PrimitiveType::Cube));
    EXPECT_FALSE(near(screenPixel(frame(), 640 + 66, 360), background()));
    quad->gameObject()->setActive(false);
    EXPECT_TRUE(near(screenPixel(frame(), 640, 360), background()));
}
