/*
 * Checks the conversions between layer names, indices and bit masks, including lookups that find
 * nothing: those give -1 or an empty name, and index -1 gives an empty mask.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(LayerMask, TheTableNamesTheBuiltInAndProjectLayers) {
    struct Entry {
        int layer;
        const char* name;
    };
    // Names match by exact spelling, "Enviroment" included; the physics tests look that layer up
    // by the same string.
    const Entry table[] = {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"},
                           {5, "UI"},      {8, "Enviroment"},    {9, "AimPlane"},       {12, "EnemyRagdoll"}};
    for (const Entry& entry : table) {
        EXPECT_EQ(LayerMask::layerToName(entry.layer), entry.name);
        EXPECT_EQ(LayerMask::nameToLayer(entry.name), entry.layer);
    }
}

TEST(LayerMask, UnknownNamesAndIndicesFindNothing) {
    EXPECT_EQ(LayerMask::nameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::nameToLayer(""), -1) << "unused layers have no name to find them by";
    EXPECT_EQ(LayerMask::layerToName(3), "");
    EXPECT_EQ(LayerMask::layerToName(-1), "");
    EXPECT_EQ(LayerMask::layerToName(32), "");
}

TEST(LayerMask, MasksAreTheBitsOfTheNamedLayers) {
    EXPECT_EQ(LayerMask::getMask("EnemyRagdoll"), 1 << 12);
    // An unknown name adds no bit, so the result is 1 | 16 = 17 rather than a failure.
    EXPECT_EQ(LayerMask::getMask("Default", "Water", "Unknown"), 1 | (1 << 4));
    EXPECT_EQ(LayerMask::getMask({"AimPlane"}), 1 << 9);
    // Layer 31 is the top bit of a 32-bit mask.
    EXPECT_TRUE(LayerMask::contains(Physics::DefaultRaycastLayers, 31));
    EXPECT_FALSE(LayerMask::contains(Physics::DefaultRaycastLayers, LayerMask::IgnoreRaycast));
    EXPECT_EQ(LayerMask::maskOf(-1), 0);
}
