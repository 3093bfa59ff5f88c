/*
 * Paints whole frames through the fixture and reads back single pixels to check how images, labels
 * and world-space canvases reach the screen. Each test builds its widgets, calls frame() and
 * probes points inside and outside them. Widget rectangles are given as x, y, width and height
 * from the bottom-left corner, and screenPixel is asked in the same coordinates. Changes made
 * between frames show what gets painted or rendered again.
 */
#include "PaintFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using testing_support::background;
using testing_support::near;
using testing_support::Rgb;
using testing_support::screenPixel;

namespace {

using UiPainting = testing_support::PaintFixture;

// The colour expected where nothing has been painted.
Rgb black() {
    return {0, 0, 0};
}

} // namespace

TEST_F(UiPainting, AWidgetAnchoredBottomLeftIsDrawnThereOverTheScene) {
    camera();
    shape(PrimitiveType::Quad, {0, 0, 1}, Color::blue(), {10, 10, 1}); // fills the view
    RectTransform* canvas = overlayCanvas();
    RectTransform* corner = widget(canvas, {0, 0, 100, 50});
    corner->gameObject()->addComponent<Image>()->setColor(Color::green());
    backend::sdl::Picture picture = frame();
    // The probes lie two pixels to either side of the edges of the 100 by 50 rectangle, so a wrong
    // size or a small offset fails.
    EXPECT_TRUE(near(screenPixel(picture, 2, 2), {0, 255, 0}));
    EXPECT_TRUE(near(screenPixel(picture, 98, 48), {0, 255, 0}));
    EXPECT_FALSE(near(screenPixel(picture, 102, 10), {0, 255, 0}));
    EXPECT_FALSE(near(screenPixel(picture, 10, 52), {0, 255, 0}));
    // This point is in the widget's columns but far up the screen, which catches a widget placed
    // from the top instead of the bottom.
    EXPECT_FALSE(near(screenPixel(picture, 10, 710), {0, 255, 0}));
}

TEST_F(UiPainting, ImagesShowTheirSpriteTheirFillAndTheirGroupsAlpha) {
    RectTransform* canvas = overlayCanvas();
    // Four pixels across, two rows, four bytes each, all zero to begin with. Only the nonzero
    // channels need writing.
    std::vector<std::uint8_t> halves(4 * 2 * 4);
    for (int x = 0; x < 4; ++x) { // left half red, right half blue
        std::uint8_t* pixel = &halves[static_cast<std::size_t>(x) * 4];
        // Index 0 is the red byte and index 2 the blue one; byte 3 makes the pixel opaque.
        pixel[x < 2 ? 0 : 2] = 255;
        pixel[3] = 255;
        // Repeats the pixel in the second row, which starts four pixels further on, so the picture
        // looks the same whichever row comes first.
        std::copy(pixel, pixel + 4, &halves[static_cast<std::size_t>(4 + x) * 4]);
    }
    auto texture = std::make_shared<Texture>("halves", 4, 2, halves);
    Image* bar = widget(canvas, {100, 100, 400, 40})->gameObject()->addComponent<Image>();
    bar->setSprite(Sprite::fromTexture("halves", texture));
    Image* faded = widget(canvas, {100, 300, 100, 40})->gameObject()->addComponent<Image>();
    // The image itself stays opaque white; the group on its object halves it. White at 0.5 over
    // black gives about 128 in each channel.
    faded->gameObject()->addComponent<CanvasGroup>()->setAlpha(0.5f);

    backend::sdl::Picture picture = frame();
    EXPECT_TRUE(near(screenPixel(picture, 150, 120), {255, 0, 0}));
    EXPECT_TRUE(near(screenPixel(picture, 450, 120), {0, 0, 255}));
    EXPECT_TRUE(near(screenPixel(picture, 150, 320), {128, 128, 128}, 2)) << screenPixel(picture, 150, 320);

    bar->setType(Image::Type::Filled);
    // A quarter of 400 pixels leaves x from 100 to 200.
    bar->setFillAmount(0.25f); // only the left quarter, and of the picture only its red half
    picture = frame();
    EXPECT_TRUE(near(screenPixel(picture, 150, 120), {255, 0, 0}));
    // At 250 the full bar was still red, as its red half reached 300. Black here shows that the
    // bar is cut off; a picture squeezed into the quarter would also have shown blue at 150 to
    // 200.
    EXPECT_TRUE(near(screenPixel(picture, 250, 120), black()));
}

TEST_F(UiPainting, AnImageChangedInMemoryIsUploadedAgain) {
    RectTransform* canvas = overlayCanvas();
    auto texture = Texture::solid("swatch", 2, 2, Color::red());
    widget(canvas, {100, 100, 50, 50})
        ->gameObject()
        ->addComponent<Image>()
        ->setSprite(Sprite::fromTexture("swatch", texture));
    // The first frame has to be painted before the pixels change, otherwise the texture would be
    // uploaded green the first time and the test would prove nothing.
    EXPECT_TRUE(near(screenPixel(frame(), 110, 110), {255, 0, 0}));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            // Only the shared texture is written. The image and its sprite are not touched, so the
            // painter has to notice the change from the texture itself.
            texture->setPixel(x, y, Color::green());
        }
    }
    EXPECT_TRUE(near(screenPixel(frame(), 110, 110), {0, 255, 0}));
}

// The counter read here is a running total for the painter, so each expected value includes the
// renders before it. Rendering text is kept apart from drawing it: three frames of an unchanged
// label add one render.
TEST_F(UiPainting, ALabelIsRenderedOnceAndReusedUntilItsTextOrColourChanges) {
    RectTransform* canvas = overlayCanvas();
    Text* label = widget(canvas, {20, 600, 300, 40})->gameObject()->addComponent<Text>();
    label->setText("Momentum <color=#FFD000>3</color>");
    label->setFontSize(24);
    label->setColor(Color::white());
    frame();
    frame();
    frame();
    EXPECT_EQ(painter->texts().renders(), 1u);

    label->setAlpha(0.3f); // fading leaves the texture as it is
    frame();
    EXPECT_EQ(painter->texts().renders(), 1u);

    // The new string has the same length and differs only in the digit, so the reuse must depend
    // on the content and not on the size.
    label->setText("Momentum <color=#FFD000>2</color>");
    frame();
    EXPECT_EQ(painter->texts().renders(), 2u);
    // A new base colour needs another render even though the text is the same, unlike a new alpha.
    label->setColor(Color::red());
    frame();
    EXPECT_EQ(painter->texts().renders(), 3u);
}

TEST_F(UiPainting, ALabelsLettersAreDrawnInsideItsRectangleInTheirRunsColours) {
    RectTransform* canvas = overlayCanvas();
    Text* label = widget(canvas, {100, 100, 400, 60})->gameObject()->addComponent<Text>();
    // Two runs of the same letters in pure red and pure green, so that each pixel can be assigned
    // to its run by its channels.
    label->setText("<color=#FF0000>IIII</color><color=#00FF00>IIII</color>");
    label->setFontSize(48);
    label->setAlignment(TextAnchor::MiddleCenter);
    backend::sdl::Picture picture = frame();
    int red = 0;
    int green = 0;
    int outside = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            Rgb c = screenPixel(picture, static_cast<float>(x), static_cast<float>(y));
            // The bounds are half open: a width of 400 from x = 100 covers 100 to 499.
            bool inside = x >= 100 && x < 500 && y >= 100 && y < 160;
            // The thresholds leave out the dim pixels on the smoothed edges of the letters, so
            // only clearly coloured ones are counted.
            red += inside && c.r > 200 && c.g < 50 ? 1 : 0;
            green += inside && c.g > 200 && c.r < 50 ? 1 : 0;
            // No camera or shape is added, so the screen around the label is black and even a
            // faint pixel outside the rectangle counts as spilled text.
            outside += !inside && (c.r > 0 || c.g > 0 || c.b > 0) ? 1 : 0;
        }
    }
    EXPECT_GT(red, 200);
    EXPECT_GT(green, 200);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiPainting, WorldSpaceWidgetsAreDrawnThroughTheCameraAndSortedWithTheScene) {
    Camera* eye = camera();
    GameObject* hpObject = GameObject::createWith<RectTransform>("HpCanvas");
    hpObject->addComponent<Canvas>()->setRenderMode(Canvas::RenderMode::WorldSpace);
    auto* hp = static_cast<RectTransform*>(hpObject->transform());
    hp->setSizeDelta({100, 20});
    hp->setPosition({1, 0, 5});
    // The canvas is 100 by 20 units in its own measure; scaled by 0.01 it becomes a bar of 1 by
    // 0.2 in the world.
    hp->setLocalScale(Vector3::one() * 0.01f);
    widget(hp, {0, 0, 100, 20})->gameObject()->addComponent<Image>()->setColor(Color::red());

    // The bar's world position is projected through the same camera, so the probe follows the
    // camera's setup and needs no fixed pixel.
    Vector3 at = eye->worldToScreenPoint({1, 0, 5});
    EXPECT_TRUE(near(screenPixel(frame(), at.x, at.y), {255, 0, 0}));

    // An opaque wall between the camera and the bar hides it; behind the bar it would not.
    MeshRenderer* wall = shape(PrimitiveType::Quad, {1, 0, 4}, Color::blue(), {3, 3, 1});
    EXPECT_FALSE(near(screenPixel(frame(), at.x, at.y), {255, 0, 0}));
    // Moving the wall from depth 4 to 6, past the bar at 5, must bring the bar back, which shows
    // that depth decides and not the order of creation.
    wall->transform()->setPosition({1, 0, 6});
    EXPECT_TRUE(near(screenPixel(frame(), at.x, at.y), {255, 0, 0}));
}
