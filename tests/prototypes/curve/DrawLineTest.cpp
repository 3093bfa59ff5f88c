/*
 * Builds a cubic path from four nodes and checks its 51 samples, the ball that walks along them,
 * the markers and the swipe that shifts the handles. The ball, the markers and the drawn lines
 * share the samples in `point`. build() steps no frame itself, so a test can look at the state
 * right after creation. Frames move the ball's holder and handle swipes, while OnDrawGizmos, which
 * the tests call themselves, recomputes and draws the path.
 */
#include "prototypes/curve/DrawLine.h"

#include "engine/input/Input.h"
#include "engine/render/Debug.h"
#include "engine/scene/GameObject.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;

// A path through four control nodes with a ball in its holder; the handles are nodes 1 and 2.
class DrawLineScene : public testing_support::RuntimeFixture {
protected:
    // At scale 1 neighbouring samples lie well under 5 units apart; a larger scale stretches the
    // gaps past that limit, which changes how the ball advances.
    void build(float scale = 1.0f) {
        loadScene("Path", [this, scale] {
            GameObject* path = GameObject::create("Path");
            line = path->addComponent<DrawLine>();
            for (Vector3 at : {Vector3{0, 0, 0}, Vector3{2, 0, 6}, Vector3{8, 0, 6}, Vector3{10, 0, 0}}) {
                GameObject* node = GameObject::create("Node");
                node->transform()->setPosition(at * scale);
                line->gameOjbet_tran.emplace_back(node->transform());
            }
            line->posCtrl1 = line->gameOjbet_tran[1];
            line->posCtrl2 = line->gameOjbet_tran[2];
            GameObject* holder = GameObject::create("BallHolder");
            holder->transform()->setPosition({50, 50, 50});
            GameObject* ball = GameObject::create("Ball");
            ball->transform()->setParent(holder->transform(), false);
            line->ball = ball;
            line->pointPrefab = engine::Prefab("Marker", [] { return GameObject::create("Marker"); });
        });
    }
    engine::Transform* holder() const { return line->ball->transform()->parent(); }
    int activeMarkers() const {
        int active = 0;
        for (const auto& marker : line->pointGos) {
            active += marker->activeSelf() ? 1 : 0;
        }
        return active;
    }

    DrawLine* line = nullptr;
};

TEST_F(DrawLineScene, TheFiftyOneSamplesStartAndEndExactlyOnTheOuterNodes) {
    build();
    ASSERT_EQ(line->point.size(), 51u);
    EXPECT_EQ(line->point.front(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(line->point.back(), Vector3(10.0f, 0.0f, 0.0f));
    // Sample 25 of 0 to 50 is t = 0.5: x = (0 + 3 * 2 + 3 * 8 + 10) / 8 = 5 and z = (3 * 6 + 3 *
    // 6) / 8 = 4.5.
    EXPECT_EQ(line->point[25], Vector3(5.0f, 0.0f, 4.5f)); // the cubic's middle
}

TEST_F(DrawLineScene, CreationPutsTheBallAtTheStartAndFiftyHiddenMarkersOnThePath) {
    build();
    EXPECT_EQ(holder()->position(), Vector3(0.0f, 0.0f, 0.0f));
    ASSERT_EQ(line->pointGos.size(), 50u);
    EXPECT_EQ(activeMarkers(), 0);
    EXPECT_EQ(line->pointGos.front()->transform()->parent(), line->transform());
}

TEST_F(DrawLineScene, TheBallAdvancesOneSamplePerFrameAndStartsOverAfterTheLast) {
    build();
    step();
    // The holder already stands on sample 0, so the first frame shows no movement.
    EXPECT_EQ(holder()->position(), line->point[0]);
    for (std::size_t sample = 1; sample < line->point.size(); ++sample) {
        step();
        ASSERT_EQ(holder()->position(), line->point[sample]) << "frame " << sample;
    }
    step();
    EXPECT_EQ(holder()->position(), line->point[0]);
    EXPECT_EQ(line->i, 0); // the jump back from the end was 10 units: it stays a frame
    step();
    EXPECT_EQ(line->i, 1);
}

TEST_F(DrawLineScene, TheBallStaysASecondFrameOnASampleFiveUnitsOrMoreFromTheLast) {
    build(30.0f); // samples about 11 units apart at the start
    // The first frame finds the ball on sample 0 and raises i to 1; the second moves it about 11
    // units, which is not under 5, so i stays 1 until a frame without a jump.
    step(2);
    EXPECT_EQ(holder()->position(), line->point[1]);
    EXPECT_EQ(line->i, 1);
    step();
    EXPECT_EQ(holder()->position(), line->point[1]);
    EXPECT_EQ(line->i, 2);
}

TEST_F(DrawLineScene, MarkersGoOnEveryThirdSampleAndAnIndexPastTheLastMarkerIsIgnored) {
    build();
    line->OnDrawGizmos();
    // Samples 0, 3, ..., 48 make 17, with marker k on sample 3k.
    EXPECT_EQ(activeMarkers(), 17);
    EXPECT_EQ(line->pointGos[16]->transform()->position(), line->point[48]);
    EXPECT_FALSE(line->pointGos[17]->activeSelf());
    line->setPointPos(49, {1, 2, 3});
    EXPECT_EQ(line->pointGos[49]->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
    line->setPointPos(50, {4, 5, 6});
    line->setPointPos(-1, {4, 5, 6});
    // Marker 49 added one to the 17; 50 and -1 lie outside the 50 markers and change nothing.
    EXPECT_EQ(activeMarkers(), 18);
}

TEST_F(DrawLineScene, TheDevelopmentViewDrawsTheFiftySegmentsInYellow) {
    build();
    line->OnDrawGizmos();
    std::vector<engine::DebugLine> lines = engine::Debug::lines();
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines.front().from, line->point.front());
    EXPECT_EQ(lines.back().to, line->point.back());
    EXPECT_EQ(lines.front().color, engine::Color::yellow());
}

TEST_F(DrawLineScene, ASwipeMovesTheHandlesButOnlyTheNextDevelopmentPassRebuildsThePath) {
    build();
    step();
    runtime().input().touchBegan(0, {100, 100});
    step();
    runtime().input().touchMoved(0, {200, 150}); // dx 100, dy 50
    step();
    runtime().input().touchEnded(0, {200, 150});
    step();
    EXPECT_EQ(line->posCtrl1->localPosition(), Vector3(2.0f, 0.0f, 8.0f));
    EXPECT_EQ(line->posCtrl2->localPosition(), Vector3(9.0f, 0.0f, 4.0f));
    EXPECT_EQ(line->point[25], Vector3(5.0f, 0.0f, 4.5f));
    line->OnDrawGizmos();
    // With the handles at x = 2 and x = 9 the middle becomes x = (6 + 27 + 10) / 8 = 5.375, while
    // z stays 4.5.
    EXPECT_NE(line->point[25], Vector3(5.0f, 0.0f, 4.5f));
    EXPECT_TRUE(traced(R"("text":"OnSwipeStart")"));
    EXPECT_TRUE(traced(R"("text":"OnSwipe")"));
    EXPECT_TRUE(traced(R"("text":"OnSwipeEnd")"));
    EXPECT_TRUE(traced(R"("level":"error","text":"OnDragEvent")"));
}

TEST_F(DrawLineScene, APathWithoutItsFourNodesIsAClearError) {
    build();
    // An emptied reference and a missing entry are separate cases: here the list still has four
    // entries, after pop_back() only three.
    line->gameOjbet_tran[3].reset();
    EXPECT_THROW(line->GetPathPoints(), std::invalid_argument);
    line->gameOjbet_tran.pop_back();
    EXPECT_THROW(line->GetPathPoints(), std::invalid_argument);
}

} // namespace
