/*
 * Paints one scene with the software renderer and with an accelerated one, then compares the two
 * pictures channel by channel. The scene is built and stepped once, and both painters draw that
 * same state, so a difference comes from the drawing and not from the game. Where no accelerated
 * renderer is available the test is skipped.
 */
#include "PaintFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdlib>

using namespace engine;

namespace {

// Lit solids on a floor, a see-through one, a debug line and an overlay panel with a label.
class RendererAgreement : public testing_support::PaintFixture {
protected:
    void buildScene() {
        Camera* eye = camera({0, 4, -7});
        eye->transform()->lookAt({0, 0, 0});
        shape(PrimitiveType::Plane, {0, 0, 0}, Color(0.4f, 0.6f, 0.3f), {0.6f, 1, 0.6f});
        shape(PrimitiveType::Cube, {-2, 0.5f, 0}, Color(0.8f, 0.3f, 0.2f))
            ->transform()
            ->setRotation(Quaternion::euler(0, 30, 0));
        shape(PrimitiveType::Sphere, {0, 0.5f, 0}, Color(0.2f, 0.4f, 0.9f));
        shape(PrimitiveType::Capsule, {2, 1, 0}, Color(0.9f, 0.8f, 0.2f));
        shape(PrimitiveType::Cube, {1, 0.5f, -2}, Color(0.2f, 0.9f, 0.9f, 0.4f));
        // Raised slightly above the floor at y = 0, so that line and floor do not lie in the same
        // plane.
        Debug::drawLine({-3, 0.01f, -3}, {3, 0.01f, 3}, Color::red(), 10.0f);
        RectTransform* canvas = overlayCanvas();
        widget(canvas, {10, 10, 220, 40})
            ->gameObject()
            ->addComponent<Image>()
            ->setColor(Color(0, 0, 0, 0.5f));
        // The label has the same area as the half-transparent panel, so its text is blended over a
        // surface that is itself blended.
        auto* label = widget(canvas, {10, 10, 220, 40})->gameObject()->addComponent<Text>();
        label->setText("Deal <color=#FF4040>2</color> damage");
        label->setFontSize(18);
        label->setColor(Color::white());
        label->setAlignment(TextAnchor::MiddleCenter);
    }
};

} // namespace

TEST_F(RendererAgreement, SoftwareAndAcceleratedRenderersDrawTheSamePicture) {
    std::string why;
    // Declared before the window, so it is destroyed after it.
    auto video = backend::sdl::VideoSubsystem::start(&why);
    ASSERT_TRUE(video) << why;
    auto window = backend::sdl::Window::open(
        {.width = Width, .height = Height, .hidden = true, .renderer = backend::RendererChoice::Gl}, &why);
    ASSERT_TRUE(window) << why;
    if (!window->accelerated()) {
        GTEST_SKIP() << "SDL offers no accelerated renderer here";
    }
    buildScene();
    step();
    backend::sdl::Picture software = draw(*painter, target->renderer());
    backend::sdl::Picture accelerated;
    {
        backend::sdl::FramePainter onWindow(window->renderer());
        accelerated = draw(onWindow, window->renderer());
    }
    // The loop indexes both pictures by the software one's size, so unequal sizes must end the
    // test here.
    ASSERT_EQ(accelerated.rgba.size(), software.rgba.size());

    // Edges may fall a pixel apart (about 0.2% of the channels here) and blending rounds
    // differently by a unit or two; nothing else may differ.
    std::size_t differing = 0;
    long long total = 0;
    for (std::size_t i = 0; i < software.rgba.size(); ++i) {
        int difference = std::abs(software.rgba[i] - accelerated.rgba[i]);
        total += difference;
        differing += difference > 4 ? 1 : 0;
    }
    double share = static_cast<double>(differing) / static_cast<double>(software.rgba.size());
    double mean = static_cast<double>(total) / static_cast<double>(software.rgba.size());
    // The two limits catch different faults. A few badly wrong pixels raise the share but hardly
    // move the mean, while every channel being off by 1 leaves the share at 0 and gives a mean of
    // 1. With 1280 * 720 * 4 = 3,686,400 channels, the share allows fewer than 18,432 to differ by
    // more than 4.
    EXPECT_LT(share, 0.005) << differing << " channels differ by more than 4";
    EXPECT_LT(mean, 0.5);
}
