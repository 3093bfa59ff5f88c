/*
 * Covers materials as sets of named properties, and the way renderers and lights use and list
 * them. Plain material tests need no runtime; the fixture adds a scene for those that create
 * objects. A material given to a renderer becomes that renderer's own copy, while meshes stay
 * shared. The lists of renderers and lights hold only enabled components on active objects, and a
 * destroyed object leaves them before the next frame.
 */
#include "engine/render/Material.h"

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/RuntimeFixture.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace engine;

namespace {

class Renderers : public testing_support::RuntimeFixture {
protected:
    Renderers() {
        loadScene("S", [] {});
    }

    // The material is a template: edits made later through the renderer do not reach the object
    // passed in.
    static MeshRenderer* makeRenderer(const char* name, const Material& material) {
        MeshRenderer* renderer = GameObject::create(name)->addComponent<MeshRenderer>();
        renderer->setMesh(Mesh::primitive(PrimitiveType::Quad));
        renderer->setMaterial(material);
        return renderer;
    }
};

} // namespace

TEST(Materials, KeepNamedPropertiesOfEachKind) {
    Material material("Cell");
    EXPECT_FALSE(material.hasProperty("_BaseColor"));
    material.setColor("_BaseColor", {0.8f, 0, 0, 1});
    material.setFloat("_Glossiness", 0.25f);
    material.setVector("_Wind", {1, 2, 3, 4});
    material.setMainTextureOffset({-0.5f, 0});
    // _MainTex counts as present although only its offset was set and no texture was given.
    for (const char* property : {"_BaseColor", "_Glossiness", "_Wind", "_MainTex"}) {
        EXPECT_TRUE(material.hasProperty(property)) << property;
    }
    EXPECT_EQ(material.getColor("_BaseColor"), Color(0.8f, 0, 0, 1));
    EXPECT_EQ(material.getFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(material.getVector("_Wind"), Vector4(1, 2, 3, 4));
    EXPECT_TRUE(material.getTextureOffset("_MainTex") == Vector2(-0.5f, 0));
    // Reading an absent property falls back to a neutral value: clear for a colour and 0 for a
    // float.
    EXPECT_EQ(material.getColor("_Missing"), Color::clear());
    EXPECT_EQ(material.getFloat("_Missing"), 0.0f);
}

TEST(Materials, TheMainColourDecidesTransparency) {
    Material scenery("Scenery");
    // With no colour property set, the main colour is opaque white.
    EXPECT_EQ(scenery.mainColor(), Color::white());
    EXPECT_FALSE(scenery.isTransparent());
    scenery.setColor("_Color", Color(1, 1, 1, 0.5803922f));
    // Its alpha of 0.2 must not matter: once _Color is back at 1 the material is opaque, although
    // this property is still set.
    scenery.setColor("_ColorDimExtra", Color(1, 1, 1, 0.2f));
    EXPECT_TRUE(scenery.isTransparent());
    scenery.setColor("_Color", Color(1, 1, 1, 1));
    EXPECT_FALSE(scenery.isTransparent());
    // _Color is still opaque white at this point, so the result shows which of the two names takes
    // precedence.
    scenery.setColor("_BaseColor", Color(0, 1, 0, 0.5f));
    EXPECT_EQ(scenery.mainColor(), Color(0, 1, 0, 0.5f)) << "_BaseColor wins over _Color";
}

// A revision matching a noted one means nothing was set since, on this material or on the
// material it was copied from: no other material's state ever carries the same number.
TEST(Materials, EverySetterGivesARevisionNoMaterialHadAndACopyKeepsIt) {
    Material first;
    Material second;
    // Even two untouched materials differ, so the number cannot be a count that starts afresh in
    // each material.
    EXPECT_NE(first.revision(), second.revision());
    // One entry for each kind of setter, so a new setter on Material belongs here as well.
    const std::vector<std::function<void(Material&)>> setters{
        [](Material& m) { m.setColor("_Color", Color::red()); },
        [](Material& m) { m.setColor("_Color", Color::red()); }, // the same value again counts too
        [](Material& m) { m.setFloat("_Glow", 1.0f); },
        [](Material& m) { m.setVector("_Wind", Vector4{}); },
        [](Material& m) { m.setTextureOffset("_MainTex", {0.5f, 0.0f}); },
        [](Material& m) { m.setMainTexture(nullptr); },
        [](Material& m) { m.setName("Stone"); },
    };
    std::vector<std::uint64_t> seen{first.revision(), second.revision()};
    for (const auto& set : setters) {
        set(first);
        // Compared with every number seen so far, not just the previous one, so going back to an
        // earlier revision would fail too.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), first.revision()), 0);
        seen.push_back(first.revision());
    }
    const Material copy = first;
    EXPECT_EQ(copy.revision(), first.revision());
    // Assignment carries the revision over just as copy construction does, replacing the number
    // the target had.
    second = copy;
    EXPECT_EQ(second.revision(), first.revision());
    // The shared number lasts only until one side is set; after that the two can be told apart.
    second.setColor("_Color", Color::blue());
    EXPECT_NE(second.revision(), first.revision());
}

TEST_F(Renderers, EachRendererChangesOnlyItsOwnMaterial) {
    Material highlight("Highlight");
    highlight.setColor("_BaseColor", Color::white());
    MeshRenderer* first = makeRenderer("1", highlight);
    MeshRenderer* second = makeRenderer("2", highlight);
    // material() gives access to this renderer's own copy, so the other renderer and the template
    // keep their white.
    first->material().setColor("_BaseColor", Color::red());
    EXPECT_EQ(first->material().getColor("_BaseColor"), Color::red());
    EXPECT_EQ(second->material().getColor("_BaseColor"), Color::white());
    EXPECT_EQ(highlight.getColor("_BaseColor"), Color::white()) << "the template stays as authored";

    // Copying a renderer must copy its material too, or turning the copy green would recolour the
    // original.
    MeshRenderer* copied = instantiate(*first);
    copied->material().setColor("_BaseColor", Color::green());
    EXPECT_EQ(copied->material().getColor("_BaseColor"), Color::green());
    EXPECT_EQ(first->material().getColor("_BaseColor"), Color::red());
    EXPECT_EQ(copied->mesh(), first->mesh()) << "meshes are shared; only materials are per renderer";
}

TEST_F(Renderers, TheFirstMaterialIsTheRenderersMaterial) {
    MeshRenderer* renderer = GameObject::create("Wall")->addComponent<MeshRenderer>();
    EXPECT_EQ(renderer->materials().size(), 1u) << "a new renderer has a default material";
    renderer->setMaterials({Material("Body"), Material("Trim")});
    EXPECT_EQ(renderer->material().name(), "Body");
    // An empty list leaves one material in place, so a renderer has a first material to return
    // even then.
    renderer->setMaterials({});
    EXPECT_EQ(renderer->materials().size(), 1u);
}

TEST_F(Renderers, OnlyEnabledRenderersOfActiveObjectsAreDrawn) {
    MeshRenderer* shown = makeRenderer("Shown", Material());
    MeshRenderer* hidden = makeRenderer("Hidden", Material());
    MeshRenderer* inactive = makeRenderer("Inactive", Material());
    hidden->setEnabled(false);
    inactive->gameObject()->setActive(false);
    // One renderer is disabled itself and the other sits on an inactive object; either is enough
    // to be left out.
    EXPECT_EQ(MeshRenderer::allRenderers(), std::vector<MeshRenderer*>{shown});
    hidden->setEnabled(true);
    destroy(shown->gameObject());
    // Checked before the step as well as after it: the renderer leaves the list on the destroy
    // call, not when the frame ends.
    EXPECT_EQ(MeshRenderer::allRenderers(), std::vector<MeshRenderer*>{hidden});
    step();
    EXPECT_EQ(MeshRenderer::allRenderers(), std::vector<MeshRenderer*>{hidden});
}

TEST_F(Renderers, ALightShinesAlongItsObjectsForwardAxis) {
    Light* sun = GameObject::create("Sun")->addComponent<Light>();
    // Pitching by 90 degrees about x turns the forward axis from +z to straight down.
    sun->transform()->setRotation(Quaternion::euler(90, 0, 0));
    EXPECT_TRUE(sun->direction() == Vector3::down());
    EXPECT_EQ(Light::allLights(), std::vector<Light*>{sun});
    sun->setEnabled(false);
    EXPECT_TRUE(Light::allLights().empty());
}
