#include "../scenes/LevelSceneFixture.h"

#include "content/art/TreeMesh.h"
#include "platform/core/SceneManager.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

using LevelWorldTest = LevelSceneFixture;

// The groves are drawn in patches so that a view or the sun's shadow takes only the trees near it.
TEST_F(LevelWorldTest, TheGrovesAreDrawnInSmallPatchesThatHoldEveryTree) {
    play(0);
    size_t patches = 0, triangles = 0;
    for (MeshRenderer* renderer : findObjectsOfType<MeshRenderer>()) {
        if (!renderer->mesh || renderer->mesh->name != "grove") continue;
        ++patches;
        triangles += renderer->mesh->indices.size() / 3;
        const Vector3 size = renderer->mesh->bounds().size();
        // A patch's trees stand in a 300 m square; their crowns reach a few metres past it.
        EXPECT_LT(std::max(size.x, size.z), 320.f) << renderer->gameObject().name;
    }
    EXPECT_GT(patches, 6u);
    const size_t treeTriangles = TreeMesh::tree(10.f)->indices.size() / 3;
    EXPECT_EQ(triangles, 6u * 120u * treeTriangles);
}

} // namespace
