/*
 * Sweeps spheres through space with cast and checks the contact it reports against spheres,
 * capsules and boxes. Random sweeps are compared with a slow reference that knows a shape just as
 * a signed distance function and marches towards it. Fixed cases with hand-worked numbers then pin
 * down what random sweeps seldom reach: exact face normals, starts in overlap, the distance limit
 * and a ray along a capsule's axis. A sweep of radius zero serves as a ray.
 */
#include "engine/physics/ShapeCast.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace engine;
using namespace engine::shapecast;

namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();

using Distance = std::function<float(Vector3)>;

// Projects p onto the line and clamps the share to 0..1, so points past an end get that end. The
// segment needs a length above zero, or the division is 0 / 0.
Vector3 closestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    return a + ab * std::clamp(Vector3::dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
}

// Signed distance, negative inside. With half extents of 1, the local point (1.3, 1.4, 0) gives q
// = (0.3, 0.4, -1) and a distance of 0.5; (0.2, 0, 0.9) gives q = (-0.8, -1, -0.1) and -0.1, the
// way to the nearest face.
float boxDistance(const BoxShape& box, Vector3 p) {
    Vector3 local = Quaternion::inverse(box.rotation) * (p - box.center);
    Vector3 q{std::fabs(local.x) - box.halfExtents.x, std::fabs(local.y) - box.halfExtents.y,
              std::fabs(local.z) - box.halfExtents.z};
    Vector3 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f), std::max(q.z, 0.0f)};
    return outside.magnitude() + std::min(std::max({q.x, q.y, q.z}), 0.0f);
}

// The reference answer: march the sweep's centre along the signed distance to the shape until
// it comes within `radius`. Returns the distance travelled, or none on a miss.
std::optional<float> march(const Sweep& sweep, float radius, const Distance& distanceTo) {
    float t = 0.0f;
    for (int i = 0; i < 20000 && t < 50.0f; ++i) {
        float gap = distanceTo(sweep.origin + sweep.direction * t) - radius;
        if (gap < 1e-6f) {
            return t;
        }
        // Nothing of the shape is closer than the gap, so a step of that length cannot jump
        // through it. This holds only for a unit direction.
        t += gap;
    }
    return std::nullopt;
}

template <class Shape> void expectAgreesWithMarching(const Shape& shape, const Distance& distanceTo) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> radii(0.0f, 0.6f);
    int hits = 0;
    for (int i = 0; i < 600; ++i) {
        // Starts lie 6 units from the origin, outside the shapes tested here even with the largest
        // radius, and aim into the cube from -1 to 1 around it.
        Vector3 origin = Vector3{unit(random), unit(random), unit(random)}.normalized() * 6.0f;
        Vector3 aim{unit(random), unit(random), unit(random)};
        Sweep sweep{origin, (aim - origin).normalized(), i % 3 == 0 ? 0.0f : radii(random), Unlimited};
        // A sweep that only grazes the shape may fairly go either way.
        if (march(sweep, sweep.radius + 2e-3f, distanceTo).has_value() !=
            march(sweep, sweep.radius - 2e-3f, distanceTo).has_value()) {
            // Here the slightly thicker sweep hits and the thinner one misses, so rounding alone
            // could decide. For a ray the thinner radius is -0.002, which asks for that much depth
            // inside the shape and so needs distances that go negative there.
            continue;
        }
        std::optional<float> expected = march(sweep, sweep.radius, distanceTo);
        std::optional<Contact> contact = cast(sweep, shape);
        // Must stop the helper on a mismatch, since the expected distance is dereferenced below.
        ASSERT_EQ(contact.has_value(), expected.has_value()) << "sweep " << i;
        if (!contact) {
            continue;
        }
        ++hits;
        EXPECT_NEAR(contact->distance, *expected, 2e-3f) << "sweep " << i;
        // The contact's distance is how far the sphere's centre travels, not how far away the
        // contact point is; that point lies one radius from the centre.
        Vector3 centre = sweep.origin + sweep.direction * contact->distance;
        EXPECT_NEAR(distanceTo(contact->point), 0.0f, 1e-3f) << "sweep " << i;
        EXPECT_NEAR(Vector3::distance(centre, contact->point), sweep.radius, 1e-3f) << "sweep " << i;
        EXPECT_NEAR(contact->normal.magnitude(), 1.0f, 1e-4f) << "sweep " << i;
        EXPECT_GT(Vector3::dot(contact->normal, sweep.direction), -1.0f - 1e-4f);
        EXPECT_LE(Vector3::dot(contact->normal, sweep.direction), 1e-4f) << "the normal faces the sweep";
    }
    // Without this, a run in which nearly all sweeps were skipped or missed would pass having
    // compared almost nothing.
    EXPECT_GT(hits, 300) << "the random sweeps should mostly hit";
}

} // namespace

TEST(ShapeCast, SphereSweepsMeetSpheresWhereMarchingDoes) {
    SphereShape sphere{{0.2f, -0.3f, 0.1f}, 0.7f};
    expectAgreesWithMarching(sphere,
                             [&](Vector3 p) { return Vector3::distance(p, sphere.center) - sphere.radius; });
}

TEST(ShapeCast, SphereSweepsMeetCapsulesWhereMarchingDoes) {
    CapsuleShape capsule{{-0.3f, -0.5f, 0.1f}, {0.4f, 0.6f, -0.2f}, 0.35f};
    expectAgreesWithMarching(capsule, [&](Vector3 p) {
        return Vector3::distance(p, closestOnSegment(p, capsule.a, capsule.b)) - capsule.radius;
    });
}

TEST(ShapeCast, SphereSweepsMeetRotatedBoxesOnFacesEdgesAndCornersWhereMarchingDoes) {
    // Unequal half extents and a turn about all three axes keep swapped axes from going unnoticed.
    BoxShape box{{0.2f, -0.1f, 0.3f}, Quaternion::euler(25, 40, -15), {0.5f, 0.3f, 0.8f}};
    expectAgreesWithMarching(box, [&](Vector3 p) { return boxDistance(box, p); });
}

TEST(ShapeCast, RayHitsReportDistancePointAndFaceNormal) {
    struct Case {
        const char* what;
        Vector3 origin;
        Vector3 direction;
        float distance;
        Vector3 point;
        Vector3 normal;
    };
    // The box spans -1 to 1 in x and y and 4 to 6 in z, so the ray falling from y = 3 meets the
    // top at y = 1 after 2 units.
    BoxShape box{{0, 0, 5}, Quaternion::identity(), {1, 1, 1}};
    const Case cases[] = {
        {"front face", {0, 0, 0}, {0, 0, 1}, 4.0f, {0, 0, 4}, {0, 0, -1}},
        {"top face from above", {0.5f, 3, 5}, {0, -1, 0}, 2.0f, {0.5f, 1, 5}, {0, 1, 0}},
        {"side face", {-4, 0.2f, 5.5f}, {1, 0, 0}, 3.0f, {-1, 0.2f, 5.5f}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        std::optional<Contact> contact = cast(Sweep{c.origin, c.direction, 0.0f, Unlimited}, box);
        ASSERT_TRUE(contact) << c.what;
        EXPECT_NEAR(contact->distance, c.distance, 1e-5f) << c.what;
        EXPECT_TRUE(contact->point == c.point) << c.what;
        EXPECT_TRUE(contact->normal == c.normal) << c.what;
    }
}

TEST(ShapeCast, SweepsThatStartInsideMeetAtDistanceZeroAtTheOrigin) {
    Sweep inside{{0.1f, 0.1f, 0.1f}, {0, 0, 1}, 0.0f, Unlimited};
    // The centre is outside all three shapes but within its radius of 0.5: 0.2 from the sphere and
    // 0.4 from the capsule.
    Sweep touching{{0, 0, 1.2f}, {0, 1, 0}, 0.5f, Unlimited};
    BoxShape box{{}, Quaternion::euler(0, 30, 0), {1, 1, 1}};
    SphereShape sphere{{}, 1.0f};
    CapsuleShape capsule{{0, -1, 0}, {0, 1, 0}, 0.8f};
    for (const Sweep& sweep : {inside, touching}) {
        for (const std::optional<Contact>& contact :
             {cast(sweep, box), cast(sweep, sphere), cast(sweep, capsule)}) {
            ASSERT_TRUE(contact);
            // Compared exactly: a start in overlap yields a fixed answer, not a computed one.
            EXPECT_EQ(contact->distance, 0.0f);
            EXPECT_TRUE(contact->point == sweep.origin);
            EXPECT_TRUE(contact->normal == -sweep.direction);
        }
    }
}

TEST(ShapeCast, NothingBeyondTheMaximumDistanceOrBehindTheOrigin) {
    SphereShape sphere{{0, 0, 5}, 1.0f};
    // The near surface is at 5 - 1 = 4, so a limit of 3.99 falls short while exactly 4 still
    // counts as a hit.
    EXPECT_FALSE(cast(Sweep{{}, {0, 0, 1}, 0.0f, 3.99f}, sphere));
    EXPECT_TRUE(cast(Sweep{{}, {0, 0, 1}, 0.0f, 4.0f}, sphere));
    EXPECT_FALSE(cast(Sweep{{}, {0, 0, -1}, 0.0f, Unlimited}, sphere));
    // The radius shortens the way: the front face at z = 4 is touched after 3.5, just past the
    // limit.
    EXPECT_FALSE(
        cast(Sweep{{}, {0, 0, 1}, 0.5f, 3.49f}, BoxShape{{0, 0, 5}, Quaternion::identity(), {1, 1, 1}}));
    EXPECT_FALSE(
        cast(Sweep{{0, 0, 10}, {0, 0, 1}, 0.0f, Unlimited}, CapsuleShape{{0, 0, 3}, {0, 0, 6}, 0.5f}));
}

TEST(ShapeCast, RaysAlongACapsulesAxisMeetItsEndCap) {
    CapsuleShape capsule{{0, -1, 0}, {0, 1, 0}, 0.5f};
    // A ray parallel to the axis never crosses the capsule's side, so the cap has to answer. It
    // tops out at 1 + 0.5 = 1.5, which is 3.5 below the start.
    std::optional<Contact> contact = cast(Sweep{{0, 5, 0}, {0, -1, 0}, 0.0f, Unlimited}, capsule);
    ASSERT_TRUE(contact);
    EXPECT_NEAR(contact->distance, 3.5f, 1e-5f);
    EXPECT_TRUE(contact->normal == Vector3::up());
}
