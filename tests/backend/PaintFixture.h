/*
 * Lets tests build a small scene, paint it in memory and look at single pixels. The fixture loads
 * a scene and binds a painter to a software renderer; helpers add cameras, shapes and widgets;
 * frame() steps the runtime, paints it and reads the picture back. The free functions then compare
 * pixels in the engine's bottom-up coordinates, allowing for small rounding differences.
 */
#pragma once

#include "backend/sdl/FramePainter.h"
#include "backend/sdl/Picture.h"
#include "backend/sdl/Video.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/RuntimeFixture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace testing_support {

// A runtime on the default 1280 x 720 screen with a scene to fill, and a software renderer that
// draws its frames into memory.
class PaintFixture : public RuntimeFixture {
protected:
    static constexpr int Width = 1280;
    static constexpr int Height = 720;

    PaintFixture() {
        loadScene("Paint", [] {});
        std::string why;
        target = backend::sdl::SoftwareTarget::make(Width, Height, &why);
        if (!target) {
            // The ASSERT macros cannot be used in a constructor, so the failure is recorded and
            // the constructor returns by hand, leaving the painter null.
            ADD_FAILURE() << why;
            return;
        }
        painter = std::make_unique<backend::sdl::FramePainter>(target->renderer());
    }

    // A main camera at `position` looking along +z.
    engine::Camera* camera(engine::Vector3 position = {0, 0, 0}) {
        engine::GameObject* object = engine::GameObject::create("Main Camera");
        object->setTag("MainCamera");
        object->transform()->setPosition(position);
        return object->addComponent<engine::Camera>();
    }

    engine::MeshRenderer* shape(engine::PrimitiveType type, engine::Vector3 position, engine::Color color,
                                engine::Vector3 scale = engine::Vector3::one()) {
        engine::GameObject* object = engine::GameObject::create("Shape");
        object->transform()->setPosition(position);
        object->transform()->setLocalScale(scale);
        auto* renderer = object->addComponent<engine::MeshRenderer>();
        renderer->setMesh(engine::Mesh::primitive(type));
        renderer->material().setColor("_Color", color);
        return renderer;
    }

    engine::RectTransform* overlayCanvas() {
        // Creating the object with a RectTransform is what makes the static_cast below valid.
        engine::GameObject* object = engine::GameObject::createWith<engine::RectTransform>("Canvas");
        object->addComponent<engine::Canvas>();
        return static_cast<engine::RectTransform*>(object->transform());
    }

    // A widget of `area`, measured from its parent's bottom-left corner.
    static engine::RectTransform* widget(engine::Transform* parent, engine::Rect area) {
        engine::GameObject* object = engine::GameObject::createWith<engine::RectTransform>("Widget");
        auto* rect = static_cast<engine::RectTransform*>(object->transform());
        rect->setParent(parent, false);
        // With both anchors and the pivot in the parent's bottom-left corner, the size delta is
        // the whole size and the anchored position is the plain offset. An area of {10, 10, 220,
        // 40} covers x 10 to 230 and y 10 to 50.
        rect->setAnchors({0, 0}, {0, 0});
        rect->setPivot({0, 0});
        rect->setSizeDelta(area.size());
        rect->setAnchoredPosition(area.position());
        return rect;
    }

    // Runs one frame and draws it.
    backend::sdl::Picture frame() {
        step();
        return draw(*painter, target->renderer());
    }

    // Paints without stepping, so two painters can be given exactly the same state of the runtime.
    // A failed read is reported as a test failure and gives an empty picture.
    backend::sdl::Picture draw(backend::sdl::FramePainter& with, SDL_Renderer* renderer) {
        with.paint(runtime());
        std::optional<backend::sdl::Picture> picture = backend::sdl::readPicture(renderer);
        EXPECT_TRUE(picture);
        return picture ? *picture : backend::sdl::Picture{};
    }

    std::unique_ptr<backend::sdl::SoftwareTarget> target;
    // Declared after the target so that it is destroyed first, while the renderer it was given
    // still exists.
    std::unique_ptr<backend::sdl::FramePainter> painter;
};

struct Rgb {
    int r, g, b;
};

// The pixel of screen point (x, y), counted as the engine does: from the bottom-left, y up.
inline Rgb screenPixel(const backend::sdl::Picture& picture, float x, float y) {
    int column = static_cast<int>(x);
    // Picture rows count from the top: in a height of 720, y = 0 is row 719 and y = 719.9 is row
    // 0. A y of 720 would give row -1, so callers must stay below the height.
    int row = picture.height - 1 - static_cast<int>(y);
    const std::uint8_t* p = picture.at(column, row);
    return {p[0], p[1], p[2]};
}

// The tolerance applies to each channel separately and includes its limit: with 3, a red of 13 is
// near 10 but 14 is not.
inline bool near(Rgb actual, Rgb expected, int tolerance = 3) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Built from the painter's own constant and conversion, so a changed background colour needs no
// change in the tests.
inline Rgb background() {
    SDL_Color sky = backend::sdl::toSdlColor(backend::sdl::BackgroundColor.r, backend::sdl::BackgroundColor.g,
                                             backend::sdl::BackgroundColor.b, 1.0f);
    return {sky.r, sky.g, sky.b};
}

} // namespace testing_support
