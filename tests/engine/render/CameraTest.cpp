/*
 * Checks the camera's projection between world space and screen pixels, and the choice of the main
 * camera. The fixture loads an empty scene, and each test poses a camera, projects known points
 * and compares them with values worked out by trigonometry. Screen points carry pixels in x and y
 * and the distance ahead of the camera in z. Some tests resize the application's screen midway,
 * which the camera has to pick up on the next query.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/RuntimeFixture.h"

#include <cmath>

using namespace engine;

namespace {

// The default screen is 1280 x 720.
class Cameras : public testing_support::RuntimeFixture {
protected:
    Cameras() {
        loadScene("S", [] {});
    }

    // With the default arguments the camera qualifies for Camera::main(); a test passes another
    // tag to get one that does not.
    static Camera* makeCamera(const char* name = "Main Camera", const char* tag = "MainCamera") {
        GameObject* object = GameObject::create(name);
        object->setTag(tag);
        return object->addComponent<Camera>();
    }
};

// Compares each component on its own, so for screen points one tolerance covers both pixels and
// world-unit depth.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST_F(Cameras, APointStraightAheadLandsAtTheScreenCentreAtItsDistance) {
    Camera* camera = makeCamera();
    camera->transform()->setPosition({3, 2, -10});
    camera->transform()->lookAt({3, 2, 0});
    // The centre is half of 1280 x 720, and the depth is 5 - (-10) = 15.
    expectNear(camera->worldToScreenPoint({3, 2, 5}), {640, 360, 15});
    camera->transform()->setRotation(Quaternion::euler(35, 120, 10));
    // Seven units along forward must land on the centre under any rotation, including the 10
    // degrees of roll used here.
    Vector3 ahead = camera->transform()->position() + camera->transform()->forward() * 7.0f;
    expectNear(camera->worldToScreenPoint(ahead), {640, 360, 7});
}

TEST_F(Cameras, ScreenAxesFollowTheCamerasRightAndUp) {
    Camera* camera = makeCamera();
    camera->transform()->setRotation(Quaternion::euler(0, 90, 0)); // looking along +x
    Vector3 centre = camera->worldToScreenPoint({10, 0, 0});
    // The offset uses the camera's own right axis, since after the turn world x is depth and no
    // longer sideways.
    Vector3 right = camera->worldToScreenPoint(Vector3{10, 0, 0} + camera->transform()->right());
    Vector3 up = camera->worldToScreenPoint({10, 1, 0});
    EXPECT_GT(right.x, centre.x);
    EXPECT_NEAR(right.y, centre.y, 1e-3f);
    EXPECT_GT(up.y, centre.y) << "screen y grows upwards";
    EXPECT_NEAR(up.x, centre.x, 1e-3f);
    // One unit up at distance 10 with a 60 degree view: 360 px per tan(30) * 10 units.
    EXPECT_NEAR(up.y - centre.y, 360.0f / (std::tan(30.0f * Mathf::Deg2Rad) * 10.0f), 1e-2f);
    // One unit sideways must cover as many pixels as one unit up, about 62.35 at this distance.
    EXPECT_NEAR(right.x - centre.x, up.y - centre.y, 1e-2f) << "pixels are square";
}

TEST_F(Cameras, AScreenRayPassesThroughThePointThatProjectedThere) {
    Camera* camera = makeCamera();
    camera->transform()->setPosition({1, 8, -6});
    camera->transform()->setRotation(Quaternion::euler(50, -30, 5));
    // A viewport that is both shifted and shrunk makes the two conversions agree on offset as well
    // as size.
    camera->setRect({0.1f, 0.05f, 0.8f, 0.9f});
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{-3, 1, 4}, Vector3{2.5f, -1, 0.5f}}) {
        Vector3 screen = camera->worldToScreenPoint(world);
        Ray ray = camera->screenPointToRay(screen);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        // Projecting onto the direction gives the ray's closest point to the target, which equals
        // the target only if the ray passes through it. This relies on the unit length checked
        // above.
        float along = Vector3::dot(world - ray.origin, ray.direction);
        expectNear(ray.getPoint(along), world);
        // The distance is measured along the camera's forward axis; for points off the centre the
        // ray's origin is farther than this from the camera itself.
        EXPECT_NEAR(
            Vector3::dot(ray.origin - camera->transform()->position(), camera->transform()->forward()),
            camera->nearClipPlane(), 1e-4f)
            << "rays start on the near plane";
    }
}

TEST_F(Cameras, MovingTheViewportRectangleMovesProjectedPoints) {
    Camera* camera = makeCamera();
    Vector3 world{1, 1, 10};
    Vector3 still = camera->worldToScreenPoint(world);
    camera->setRect({0.01f, -0.005f, 1, 1});
    Vector3 shaken = camera->worldToScreenPoint(world);
    // The rectangle is in fractions of the screen: 0.01 * 1280 = 12.8 pixels right and -0.005 *
    // 720 = -3.6 pixels, which is down.
    EXPECT_NEAR(shaken.x - still.x, 12.8f, 1e-3f);
    EXPECT_NEAR(shaken.y - still.y, -3.6f, 1e-3f);
    EXPECT_NEAR(shaken.z, still.z, 1e-5f);
    camera->setRect({0, 0, 1, 1});
    expectNear(camera->worldToScreenPoint(world), still);
}

TEST_F(Cameras, ANarrowerFieldOfViewMagnifies) {
    Camera* camera = makeCamera();
    // The centre is subtracted because zooming scales distances from the centre, not raw pixel
    // coordinates.
    Vector3 offset = camera->worldToScreenPoint({1, 1, 10}) - Vector3{640, 360, 0};
    camera->setFieldOfView(30.0f);
    Vector3 zoomed = camera->worldToScreenPoint({1, 1, 10}) - Vector3{640, 360, 0};
    // Offsets grow with one over the tangent of half the view angle, so going from 60 to 30
    // degrees magnifies by 0.5774 / 0.2679, about 2.155.
    float expected = std::tan(30.0f * Mathf::Deg2Rad) / std::tan(15.0f * Mathf::Deg2Rad);
    EXPECT_NEAR(zoomed.x / offset.x, expected, 1e-4f);
    EXPECT_NEAR(zoomed.y / offset.y, expected, 1e-4f);
    // Values out of range are clamped to the nearest limit rather than ignored.
    camera->setFieldOfView(400.0f);
    EXPECT_EQ(camera->fieldOfView(), Camera::MaximumFieldOfView);
    camera->setFieldOfView(0.0f);
    EXPECT_EQ(camera->fieldOfView(), Camera::MinimumFieldOfView);
}

TEST_F(Cameras, TheBackendsMatricesProjectExactlyLikeWorldToScreen) {
    Camera* camera = makeCamera();
    camera->transform()->setPosition({-2, 5, -9});
    camera->transform()->setRotation(Quaternion::euler(20, 15, -8));
    camera->setRect({0.02f, 0.01f, 1, 1});
    // Vectors are multiplied on the right, so the world-to-camera step is applied first.
    Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    Rect pixels = camera->pixelRect();
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{3, -1, 2}, Vector3{-4, 6, 20}}) {
        Vector4 clip = viewProjection * Vector4(world, 1.0f);
        Vector3 screen = camera->worldToScreenPoint(world);
        // Dividing by w gives -1 to 1 across the viewport; adding 1 and halving turns that into a
        // fraction of the pixel rectangle, so 0 falls in its middle.
        EXPECT_NEAR(pixels.x + (clip.x / clip.w + 1) * 0.5f * pixels.width, screen.x, 1e-2f);
        EXPECT_NEAR(pixels.y + (clip.y / clip.w + 1) * 0.5f * pixels.height, screen.y, 1e-2f);
        // The clip w is the plain distance ahead of the camera, the same value worldToScreenPoint
        // returns in z.
        EXPECT_NEAR(clip.w, screen.z, 1e-4f);
    }
    // Camera space looks along +z here, so the plane distances go in as positive z and must come
    // out at depths -1 and 1.
    Vector4 nearPoint = camera->projectionMatrix() * Vector4(0, 0, camera->nearClipPlane(), 1);
    Vector4 farPoint = camera->projectionMatrix() * Vector4(0, 0, camera->farClipPlane(), 1);
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-4f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f);
}

TEST_F(Cameras, TheAspectFollowsTheScreen) {
    Camera* camera = makeCamera();
    EXPECT_NEAR(camera->aspect(), 1280.0f / 720.0f, 1e-5f);
    // The size changes after the camera was made, so a cached aspect would fail below.
    runtime().application().screenWidth = 720;
    runtime().application().screenHeight = 1280;
    EXPECT_NEAR(camera->aspect(), 720.0f / 1280.0f, 1e-5f);
    expectNear(camera->worldToScreenPoint({0, 0, 4}), {360, 640, 4});
}

TEST_F(Cameras, OnAScreenNarrowerThanItsMinimumAspectTheViewKeepsItsWidth) {
    Camera* camera = makeCamera();
    camera->transform()->setPosition({0, 0, -10});
    camera->setFieldOfView(60.0f);
    camera->setMinimumAspect(16.0f / 9.0f);
    // A point at the right edge of the landscape view stays at the right edge when upright.
    const float edgeX = 10.0f * std::tan(30.0f * Mathf::Deg2Rad) * 16.0f / 9.0f;
    // The edge lies at 10 * 0.5774 * 16 / 9, about 10.26 units, and so projects to the full 1280
    // pixels.
    EXPECT_NEAR(camera->worldToScreenPoint({edgeX, 0, 0}).x, 1280.0f, 0.05f);
    EXPECT_FLOAT_EQ(camera->projectedFieldOfView(), 60.0f);
    runtime().application().screenWidth = 720;
    runtime().application().screenHeight = 1280;
    // The aspect is now 0.5625, below the minimum of 1.78, so the vertical view widens to about
    // 122.5 degrees to keep the same width visible.
    EXPECT_NEAR(camera->worldToScreenPoint({edgeX, 0, 0}).x, 720.0f, 0.05f);
    EXPECT_GT(camera->projectedFieldOfView(), 60.0f);
    // Only the projected angle widens; the angle that was set reads back unchanged.
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    // A screen wider than the minimum keeps the vertical view as set.
    runtime().application().screenWidth = 2560;
    runtime().application().screenHeight = 720;
    EXPECT_FLOAT_EQ(camera->projectedFieldOfView(), 60.0f);
}

TEST_F(Cameras, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = makeCamera("Overlay", "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = makeCamera("First");
    Camera* second = makeCamera("Second");
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->setActive(false);
    EXPECT_EQ(Camera::main(), second);
    second->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    untagged->gameObject()->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), untagged) << "the tag is read when asked";
    destroy(untagged->gameObject());
    EXPECT_EQ(Camera::main(), nullptr) << "a camera marked for destruction is already gone";
    // No camera is left: one is on an inactive object, one is disabled and one is marked for
    // destruction.
    EXPECT_EQ(Camera::allCameras().size(), 0u);
}
