/*
 * Loads a small arena and checks which scenery ObstacleDeal makes translucent, by reading back the
 * colours it writes into the pieces' materials. The Scenery constructor builds the scene, but the
 * materials stay untouched until a test gives the fader a target. After that a test moves the
 * camera or alters colours, materials or children, calls step() and looks at the next frame. Roots
 * 0 and 2 start on the camera's side of the centre, 1 and 3 beyond it.
 */
#include "tactics/presentation/ObstacleDeal.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;

// Four scenery roots around the arena centre, each with two pieces, and the camera on the -z side.
class Scenery : public testing_support::RuntimeFixture {
protected:
    Scenery() {
        loadScene("Level", [this] {
            GameObject* view = GameObject::create("Main Camera");
            view->setTag("MainCamera");
            view->addComponent<engine::Camera>();
            view->transform()->setPosition({0.0f, 8.0f, -10.0f});
            buildScenery();
        });
    }
    void buildScenery() {
        fader = GameObject::create("ObstacleDeal")->addComponent<ObstacleDeal>();
        fader->sceneRoot = GameObject::create("Centre")->transform();
        fader->color1 = {0.2f, 0.4f, 0.6f};
        fader->color2 = {0.1f, 0.1f, 0.1f};
        fader->color3 = {0.9f, 0.9f, 0.9f};
        // Roots 2 and 3 stand almost level with the centre, at z -1 and 1, so that a small offset
        // is enough to pick the side. With the camera at z -10, the roots at z -6 and -1 lie
        // towards it and those at z 6 and 1 lie away from it.
        for (Vector3 place : {Vector3{0, 0, -6}, Vector3{0, 0, 6}, Vector3{-6, 0, -1}, Vector3{6, 0, 1}}) {
            GameObject* root = GameObject::create("Root");
            root->transform()->setPosition(place);
            for (int piece = 0; piece < 2; ++piece) {
                GameObject* child = GameObject::create("Piece");
                child->transform()->setParent(root->transform(), false);
                child->addComponent<engine::MeshRenderer>();
            }
            fader->ObstacleRoots.push_back(root->transform());
        }
    }
    static engine::Camera& camera() { return *engine::Camera::main(); }
    // Reads the second piece, so the root must have at least two children and the one at index 1
    // must carry a renderer.
    float alphaOf(std::size_t root, const char* property) const {
        engine::Transform* piece = fader->ObstacleRoots[root]->getChild(1);
        return piece->gameObject()->getComponent<engine::MeshRenderer>()->material().getColor(property).a;
    }

    ObstacleDeal* fader = nullptr;
};

TEST_F(Scenery, RootsOnTheCameraSideOfTheCentreTurnSeeThroughAndTheFarOnesStayOpaque) {
    EXPECT_EQ(ObstacleDeal::instance.get(), fader); // published in its creation step
    step();
    // No target has been set yet, so a whole frame passes without the fader adding its colour to
    // the material.
    EXPECT_FALSE(fader->ObstacleRoots[0]
                     ->getChild(0)
                     ->gameObject()
                     ->getComponent<engine::MeshRenderer>()
                     ->material()
                     .hasProperty("_Color"));
    fader->target = GameObject::create("Player");
    step();
    for (std::size_t near : {0u, 2u}) {
        EXPECT_FLOAT_EQ(alphaOf(near, "_Color"), 148.0f / 255.0f);
        EXPECT_FLOAT_EQ(alphaOf(near, "_ColorDimExtra"), 140.0f / 255.0f);
        EXPECT_FLOAT_EQ(alphaOf(near, "_ColorGradient"), 50.0f / 255.0f);
    }
    for (std::size_t far : {1u, 3u}) {
        EXPECT_FLOAT_EQ(alphaOf(far, "_Color"), 1.0f);
        EXPECT_FLOAT_EQ(alphaOf(far, "_ColorGradient"), 1.0f);
    }
    engine::Color colour = fader->ObstacleRoots[1]
                               ->getChild(0)
                               ->gameObject()
                               ->getComponent<engine::MeshRenderer>()
                               ->material()
                               .getColor("_Color");
    EXPECT_EQ(colour, engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // Crossing to z 10 swaps the sides: root 0 now lies beyond the centre, so its see-through
    // values have to be undone.
    camera().transform()->setPosition({0.0f, 8.0f, 10.0f});
    step();
    EXPECT_FLOAT_EQ(alphaOf(0, "_Color"), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf(1, "_Color"), 148.0f / 255.0f);
}

// Each thing the see-through look depends on is changed while the camera stays put: the next
// frame shows every one of them.
TEST_F(Scenery, EveryChangeToTheColoursOrThePiecesShowsOnTheNextFrame) {
    fader->target = GameObject::create("Player");
    step();
    auto rendererOf = [this](std::size_t root, int piece) {
        return fader->ObstacleRoots[root]->getChild(piece)->gameObject()->getComponent<engine::MeshRenderer>();
    };
    const float seeThrough = 148.0f / 255.0f;

    fader->color1 = {0.7f, 0.1f, 0.1f};
    step();
    EXPECT_EQ(rendererOf(0, 0)->material().getColor("_Color"), engine::Color(0.7f, 0.1f, 0.1f, seeThrough));
    EXPECT_EQ(rendererOf(1, 1)->material().getColor("_Color"), engine::Color(0.7f, 0.1f, 0.1f, 1.0f));

    // White replaces the colour on a near piece and a far piece gets a new material. Camera and
    // colours stay as they were, so the next frame has to notice the materials themselves.
    rendererOf(0, 1)->material().setColor("_Color", engine::Color::white());
    rendererOf(1, 0)->setMaterial(engine::Material("Fresh"));
    step();
    EXPECT_FLOAT_EQ(alphaOf(0, "_Color"), seeThrough);
    EXPECT_EQ(rendererOf(1, 0)->material().getColor("_ColorGradient"), engine::Color(0.9f, 0.9f, 0.9f, 1.0f));

    GameObject* added = GameObject::create("Piece");
    added->transform()->setParent(fader->ObstacleRoots[2], false);
    added->addComponent<engine::MeshRenderer>();
    // A child without a renderer has to be passed over for one frame. When its renderer arrives,
    // the number of children is unchanged, so watching the child count alone would miss it.
    GameObject* bare = GameObject::create("Bare");
    bare->transform()->setParent(fader->ObstacleRoots[3], false);
    step();
    EXPECT_FLOAT_EQ(added->getComponent<engine::MeshRenderer>()->material().getColor("_Color").a, seeThrough);
    bare->addComponent<engine::MeshRenderer>();
    step();
    EXPECT_EQ(bare->getComponent<engine::MeshRenderer>()->material().getColor("_Color"),
              engine::Color(0.7f, 0.1f, 0.1f, 1.0f));

    // The step after the removal runs a frame with the piece gone, before the root gets its second
    // piece back. The replacement must take the current color1, not the one from the scene setup.
    engine::destroy(fader->ObstacleRoots[1]->getChild(0)->gameObject());
    step();
    GameObject* replacement = GameObject::create("Piece");
    replacement->transform()->setParent(fader->ObstacleRoots[1], false);
    replacement->addComponent<engine::MeshRenderer>();
    step();
    EXPECT_EQ(replacement->getComponent<engine::MeshRenderer>()->material().getColor("_Color"),
              engine::Color(0.7f, 0.1f, 0.1f, 1.0f));
}

} // namespace
