/*
 * Checks the placement of a camera on a sphere around a look-at point, first as plain arithmetic
 * and then through the components. A controller on the same object holds the record of target,
 * distance, angles and offset, and SphereTransform applies it to the camera on each step. With
 * externalControl set, the placement uses its own fields or follows a parent instead. Expected
 * positions mostly come from SphereSurfacePosition, which the first test checks against fixed
 * numbers.
 */
#include "camera/SphereTransform.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(SphereSurfacePosition, PolarAngleFromAboveAndAzimuthFromXTowardsZ) {
    struct Case {
        Vector3 center;
        float r;
        Vector3 angle;
        Vector3 expected;
    };
    // For radius 4 at polar angle 60 and azimuth 45, the height is 4 * cos 60 = 2 and the
    // horizontal part 4 * sin 60 = 3.464, of which x and z each get 2.449. Straight above, at
    // polar angle 0, the azimuth makes no difference, and the third angle does not move the point
    // either.
    const Case cases[] = {
        {{0, 0, 0}, 10, {90, 0, 0}, {10, 0, 0}},
        {{0, 0, 0}, 10, {90, 90, 0}, {0, 0, 10}},
        {{0, 0, 0}, 10, {0, 0, 0}, {0, 10, 0}},
        {{0, 0, 0}, 10, {0, 237, 0}, {0, 10, 0}},
        {{1, 2, 3}, 2, {90, 180, 45}, {-1, 2, 3}},
        {{0, 0, 0}, 4, {60, 45, 0}, {2.4494897f, 2.0f, 2.4494897f}},
    };
    for (const Case& c : cases) {
        expectNear(SphereTransform::SphereSurfacePosition(c.center, c.r, c.angle), c.expected);
    }
}

// The main camera with its sphere placement driven by a bare controller.
class CameraPlacement : public testing_support::RuntimeFixture {
protected:
    CameraPlacement() {
        GameObject* view = GameObject::create("Main Camera");
        view->setTag("MainCamera");
        camera = view->addComponent<engine::Camera>();
        controller = view->addComponent<SphereTransformController>();
        // The record is filled before the first step, so the camera is already in place when a
        // test begins. The arguments are target, distance, angles and offset.
        controller->SetTransformData({2.5f, 0.0f, -2.5f}, 10.0f, {60.0f, 225.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
        placement = view->addComponent<SphereTransform>();
        step();
    }
    Vector3 cameraPosition() const { return camera->transform()->position(); }
    Vector3 lookDirection() const { return camera->transform()->forward(); }

    engine::Camera* camera = nullptr;
    SphereTransformController* controller = nullptr;
    SphereTransform* placement = nullptr;
};

TEST_F(CameraPlacement, TheCameraSitsOnTheSphereFacingTheLookAtPoint) {
    // The look-at point is the target plus the offset (0, 1, 0), and the sphere is centred on it,
    // not on the target.
    Vector3 centre{2.5f, 1.0f, -2.5f};
    expectNear(cameraPosition(),
               SphereTransform::SphereSurfacePosition(centre, 10.0f, {60.0f, 225.0f, 0.0f}));
    expectNear(lookDirection(), (centre - cameraPosition()).normalized());
    // The placement finds the controller on its own object; nothing here connects them.
    EXPECT_EQ(placement->controller.get(), controller);
    EXPECT_FALSE(placement->externalControl);
    // The placement's own fields hold the controller's values after a step, so they can be read
    // even when not in external mode.
    EXPECT_EQ(placement->angle, Vector3(60.0f, 225.0f, 0.0f));
    EXPECT_FLOAT_EQ(placement->distance, 10.0f);
}

TEST_F(CameraPlacement, ARecordWithinTheToleranceLeavesTheCameraWhereSomethingElsePutIt) {
    // Puts the camera somewhere no record would, so that a placement which is applied after all
    // shows up in its position.
    camera->transform()->setPosition({100.0f, 0.0f, 0.0f});
    SphereTransformData nearly = placement->Data;
    nearly.angle.y += 5e-6f;
    nearly.target.x += 5e-6f;
    EXPECT_FALSE(placement->DataChangeCheck(nearly));
    placement->Transformation(nearly);
    EXPECT_EQ(cameraPosition(), Vector3(100.0f, 0.0f, 0.0f));
    // Distance is compared more strictly than the target: 1e-6 is about the smallest change a
    // float near 10 can hold, and it already counts.
    nearly.distance += 1e-6f;
    EXPECT_TRUE(placement->DataChangeCheck(nearly));
}

TEST_F(CameraPlacement, ARollTurnsTheCameraAboutItsViewOnly) {
    Vector3 before = lookDirection();
    // The third angle is the roll. It must show in the camera's own angles while the line of sight
    // stays the same.
    controller->transformData.angle.z = 15.0f;
    step();
    expectNear(lookDirection(), before);
    EXPECT_NEAR(camera->transform()->eulerAngles().z, 15.0f, 1e-3f);
}

TEST_F(CameraPlacement, FollowingAParentKeepsTheAnglesRelativeToItsFacing) {
    GameObject* fighter = GameObject::create("Player");
    fighter->transform()->setPosition({3.0f, 0.0f, -1.0f});
    fighter->transform()->setEulerAngles({0.0f, 90.0f, 0.0f});
    placement->parent = fighter->transform();
    // A parent is followed in external mode; both settings are made before the step that applies
    // them.
    placement->externalControl = true;
    step();
    // The offset (0, 1, 0) turns with the parent and stays straight up.
    Vector3 centre{3.0f, 1.0f, -1.0f};
    // The parent faces 90 degrees, which is taken off the azimuth: 225 - 90 = 135. Turning the
    // parent thus swings the camera round with it.
    EXPECT_NEAR(placement->Data.angle.y, 225.0f - 90.0f, 1e-3f);
    expectNear(cameraPosition(),
               SphereTransform::SphereSurfacePosition(centre, 10.0f, {60.0f, 135.0f, 0.0f}));
    placement->parent = nullptr;
    placement->externalControl = false;
    // Applies the placement at once, without a step. With the parent gone and external mode off,
    // the controller's record is used again, which following the parent must not have altered.
    placement->UpdateTransform();
    expectNear(cameraPosition(),
               SphereTransform::SphereSurfacePosition({2.5f, 1.0f, -2.5f}, 10.0f, {60.0f, 225.0f, 0.0f}));
}

TEST_F(CameraPlacement, ExternalModeWithoutAParentAppliesTheExternalFields) {
    placement->externalControl = true;
    placement->target = {0.0f, 0.0f, 0.0f};
    placement->offset = {};
    placement->angle = {90.0f, 0.0f, 0.0f};
    placement->distance = 4.0f;
    step();
    // Polar angle 90 and azimuth 0 point along +x, so a distance of 4 around the origin gives (4,
    // 0, 0).
    expectNear(cameraPosition(), {4.0f, 0.0f, 0.0f});
    // FetchData still returns the controller's distance of 10; the external 4 is not written back
    // to it.
    EXPECT_EQ(placement->FetchData().distance, 10.0f);
}

} // namespace
