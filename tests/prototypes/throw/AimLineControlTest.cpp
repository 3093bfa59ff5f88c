/*
 * Holds a finger on the ground, reads the four aim markers along the throw's path, then bends the
 * path and lets go.
 */
#include "prototypes/throw/AimLineControl.h"

#include "ThrowFixture.h"

using namespace throw_testing;

namespace {
class AimLine : public ThrowFixture {};
} // namespace

TEST_F(AimLine, TheMarkersSpreadEvenlyToThePathsEndWhileTheFingerIsDown) {
    openLevel();
    ASSERT_EQ(aimLine->points.size(), 4u);
    press(screenOfGround(0.0f, 8.0f));
    EXPECT_TRUE(aimLine->aimLine->activeSelf());
    Vector3 start = trajectory->start->position();
    for (std::size_t i = 0; i < 4; ++i) {
        Vector3 marker = aimLine->points[i]->position();
        // Marker i stands at (i + 1)/4 of a straight path 10 long: 2.5, 5, 7.5 and 10, so none
        // sits on the start.
        EXPECT_NEAR(marker.z, start.z + 2.5f * static_cast<float>(i + 1), 1e-3f) << "marker " << i;
        EXPECT_NEAR(marker.x, start.x, 1e-3f);
    }
    moveBy({80.0f, 0.0f});
    float angle = 0.0f;
    Vector3 end = trajectory->GetPathPoint(1.0f, angle);
    EXPECT_NEAR(Vector3::distance(aimLine->points[3]->position(), end), 0.0f, 1e-4f) << "the markers follow the bend";
    release();
    EXPECT_FALSE(aimLine->aimLine->activeSelf());
}
