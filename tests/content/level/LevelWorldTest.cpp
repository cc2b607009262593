#include "../scenes/LevelSceneFixture.h"

#include "content/WorldLayout.h"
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

// How many of the mesh's triangles lie over the point, seen from above.
int trianglesOver(const Mesh& mesh, const Matrix4x4& world, float x, float z) {
    auto side = [](Vector3 a, Vector3 b, float px, float pz) { return (b.x - a.x) * (pz - a.z) - (b.z - a.z) * (px - a.x); };
    int count = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3 a = world.multiplyPoint3x4(mesh.positions[mesh.indices[i]]);
        const Vector3 b = world.multiplyPoint3x4(mesh.positions[mesh.indices[i + 1]]);
        const Vector3 c = world.multiplyPoint3x4(mesh.positions[mesh.indices[i + 2]]);
        const float ab = side(a, b, x, z), bc = side(b, c, x, z), ca = side(c, a, x, z);
        if ((ab >= 0.f && bc >= 0.f && ca >= 0.f) || (ab <= 0.f && bc <= 0.f && ca <= 0.f)) ++count;
    }
    return count;
}

// The sea lies round the land, from under its rim out to the horizon, and not under the land itself.
TEST_F(LevelWorldTest, TheSeaSurroundsTheLandAndLeavesItsMiddleOpen) {
    play(0);
    MeshRenderer* water = object("World/Sea").getComponent<MeshRenderer>();
    ASSERT_NE(water, nullptr);
    const Matrix4x4 world = water->transform().localToWorldMatrix();
    constexpr float edge = WorldLayout::worldHalfSize;
    struct Point {
        float x, z;
        int covered;
    };
    for (Point p : {Point{0.f, 0.f, 0}, Point{edge - 200.f, 0.f, 0}, Point{0.f, -(edge - 200.f), 0},
                    Point{edge - 50.f, 100.f, 1}, Point{-edge - 10.f, edge + 10.f, 1}, Point{0.f, edge * 3.9f, 1},
                    Point{edge * 2.f, -edge * 2.f, 1}, Point{edge * 5.f, 0.f, 0}}) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.z);
        EXPECT_EQ(trianglesOver(*water->mesh, world, p.x, p.z) > 0, p.covered == 1);
    }
}

} // namespace
