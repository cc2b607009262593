/*
 * Builds the game's meshes in memory and checks their geometry: matching array sizes, triangles
 * facing the way their normals point, and the sizes the rest of the game counts on. The terrain
 * tests place tile positions in the world by adding TerrainMesh::origin() and compare them with
 * Terrain::heightAt. Triangle counts are checked exactly where cells can be counted, and against a
 * limit elsewhere.
 */
#include "content/AircraftCatalogue.h"
#include "content/Terrain.h"
#include "content/art/AircraftMesh.h"
#include "content/art/BuildingMesh.h"
#include "content/art/GateMesh.h"
#include "content/art/RingMesh.h"
#include "content/art/RunwayMesh.h"
#include "content/art/TerrainMesh.h"
#include "content/art/TreeMesh.h"
#include "content/art/WeaponMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using namespace engine;

namespace {

// Building is put off until the test asks for it, so a failure inside a build falls under the
// case's own trace.
struct MeshCase {
    std::string what;
    std::function<MeshPtr()> build;
};

std::vector<MeshCase> contentMeshes() {
    std::vector<MeshCase> cases = {
        {"runway", [] { return RunwayMesh::build(900.f, 36.f); }},
        {"ring", [] { return RingMesh::build(12.f, 1.2f); }},
        {"gate", [] { return GateMesh::build(40.f, 90.f); }},
        {"hangar", [] { return BuildingMesh::hangar(); }},
        {"tower", [] { return BuildingMesh::tower(); }},
        {"tree", [] { return TreeMesh::tree(12.f); }},
        {"distant tree", [] { return TreeMesh::distantTree(12.f); }},
    };
    // The loop takes GrenadeLauncher as the last shape, so a shape added after it in the enum
    // would go untested. `shape` is captured by value because the loop goes on changing it.
    for (int shape = 0; shape <= int(WeaponMesh::Shape::GrenadeLauncher); ++shape)
        cases.push_back({"weapon " + std::to_string(shape),
                         [shape] { return WeaponMesh::build(WeaponMesh::Shape(shape)); }});
    // The lambda holds a reference into the catalogue, so the catalogue has to outlive the
    // returned cases.
    for (const auto& aircraft : aircraftCatalogue())
        cases.push_back({aircraft.name, [&aircraft] { return AircraftMesh::build(aircraft.shape); }});
    return cases;
}

TEST(ContentMeshTest, EveryMeshIsWellFormedAndFacesOutward) {
    for (const auto& c : contentMeshes()) {
        SCOPED_TRACE(c.what);
        MeshPtr mesh = c.build();
        ASSERT_FALSE(mesh->indices.empty());
        // These sizes are asserted and not just expected, because the loop below indexes the
        // arrays by them.
        ASSERT_EQ(mesh->indices.size() % 3, 0u);
        ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
        ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
        EXPECT_TRUE(mesh->colors.empty() || mesh->colors.size() == mesh->positions.size());
        int inward = 0;
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], cc = mesh->indices[i + 2];
            // Has to come before the positions are read, as a bad index would reach past their
            // end.
            ASSERT_LT(std::max({a, b, cc}), mesh->positions.size());
            const auto& p = mesh->positions;
            // The order of the corners decides which way the cross product points. Corners
            // (0,0,0), (0,0,1), (1,0,0) give (0,1,0), which agrees with upward normals. A negative
            // dot product means the winding and the normals disagree; a triangle without area
            // gives 0 and is not counted.
            Vector3 facing = Vector3::cross(p[b] - p[a], p[cc] - p[a]);
            Vector3 normals = mesh->normals[a] + mesh->normals[b] + mesh->normals[cc];
            if (Vector3::dot(facing, normals) < 0.f) ++inward;
        }
        EXPECT_EQ(inward, 0);
        EXPECT_LT(mesh->triangleCount(), 3000u);
    }
}

TEST(ContentMeshTest, AircraftStandOnTheGearAndCarryThePaintNoseToTail) {
    for (const auto& aircraft : aircraftCatalogue()) {
        SCOPED_TRACE(aircraft.name);
        MeshPtr mesh = AircraftMesh::build(aircraft.shape);
        Bounds b = mesh->bounds();
        // Extents are half the size, so centre minus and plus extents are the two opposite
        // corners.
        Vector3 lo = b.center - b.extents, hi = b.center + b.extents;
        EXPECT_NEAR(lo.y, -1.6f, 0.01f);  // wheels on the gear's contact points
        EXPECT_NEAR(hi.x - lo.x, aircraft.shape.wingSpan, 0.01f);
        // Strictly greater: some part of the aircraft has to reach beyond the fuselage.
        EXPECT_GT(hi.z - lo.z, aircraft.shape.fuselageLength);
        // The fuselage's texture coordinates span the whole paint.
        float minU = 1.f, maxU = 0.f, minV = 1.f, maxV = 0.f;
        // The minima start at 1 and the maxima at 0, so any coordinate in between narrows them.
        // Both faults show: a paint used only from 0.2 to 0.9 fails, and so does a coordinate of
        // 1.2.
        for (Vector2 uv : mesh->uvs) {
            minU = std::min(minU, uv.x), maxU = std::max(maxU, uv.x);
            minV = std::min(minV, uv.y), maxV = std::max(maxV, uv.y);
        }
        EXPECT_NEAR(minU, 0.f, 1e-3f);
        EXPECT_NEAR(maxU, 1.f, 1e-3f);
        EXPECT_NEAR(minV, 0.f, 1e-3f);
        EXPECT_NEAR(maxV, 1.f, 1e-3f);
    }
}

TEST(ContentMeshTest, TheTerrainTilesLieOnTheTerrainHeightsAndCoverTheGridOnce) {
    std::vector<float> heights = TerrainMesh::heights();
    std::vector<MeshPtr> tiles = TerrainMesh::tiles(heights);
    const Vector3 origin = TerrainMesh::origin();
    size_t triangles = 0;
    Vector3 lo = tiles.front()->positions.front(), hi = lo;
    for (const MeshPtr& tile : tiles) {
        triangles += tile->triangleCount();
        // The first, middle and last vertex stand for the whole tile.
        for (size_t i : {size_t(0), tile->positions.size() / 2, tile->positions.size() - 1}) {
            Vector3 world = origin + tile->positions[i];
            EXPECT_FLOAT_EQ(world.y, Terrain::heightAt(world.x, world.z));
        }
        lo = Vector3::min(lo, tile->bounds().min());
        hi = Vector3::max(hi, tile->bounds().max());
    }
    // The grid has 240 by 240 cells of two triangles, 115200 in all. A cell drawn twice or left
    // out would change the sum.
    EXPECT_EQ(triangles, size_t(240 * 240 * 2));
    // The tiles cover the world from edge to edge.
    EXPECT_FLOAT_EQ(origin.x + lo.x, origin.x);
    // The world is centred on zero and origin() is its lowest corner, so the far edge lies at the
    // same distance on the other side.
    EXPECT_FLOAT_EQ(origin.x + hi.x, -origin.x);
    EXPECT_FLOAT_EQ(origin.z + hi.z, -origin.z);
}

// An apron's footprint: the 50 m cells wholly inside it (two across, twenty along) go,
// the cells its rim only partly covers stay.
TEST(ContentMeshTest, TheTerrainLeavesOutTheCellsWhollyUnderPaving) {
    // The rectangle reads lowest x, lowest z, highest x, highest z. Between -78 and 78 only the
    // cells from -50 to 50 fit whole, and between -510 and 510 only those from -500 to 500.
    std::vector<MeshPtr> tiles = TerrainMesh::tiles(TerrainMesh::heights(), {{-78.f, -510.f, 78.f, 510.f}});
    const Vector3 origin = TerrainMesh::origin();
    size_t triangles = 0;
    for (const MeshPtr& tile : tiles) {
        triangles += tile->triangleCount();
        for (size_t t = 0; t < tile->indices.size(); t += 3) {
            // The middle of a triangle lies strictly inside its cell, so the comparison below
            // never has to decide about a point on a cell's edge.
            const Vector3 middle = origin + (tile->positions[tile->indices[t]] + tile->positions[tile->indices[t + 1]] +
                                             tile->positions[tile->indices[t + 2]]) *
                                                (1.f / 3.f);
            EXPECT_FALSE(std::abs(middle.x) < 50.f && std::abs(middle.z) < 500.f) << middle.x << ", " << middle.z;
        }
    }
    // Two by twenty cells of two triangles are 80, which leaves 115120.
    EXPECT_EQ(triangles, size_t(240 * 240 * 2 - 2 * 20 * 2));
}

// A sharp crease in the ground gets an upright normal from its two slopes, so the
// light and the snow draw a bright streak down the mountain along it.
TEST(ContentMeshTest, TheTerrainNormalsFollowTheGroundsFaces) {
    float worst = 0.f;
    for (const MeshPtr& tile : TerrainMesh::tiles(TerrainMesh::heights()))
        for (size_t t = 0; t < tile->indices.size(); t += 3) {
            const uint32_t a = tile->indices[t], b = tile->indices[t + 1], c = tile->indices[t + 2];
            const Vector3 face = Vector3::cross(tile->positions[b] - tile->positions[a],
                                                tile->positions[c] - tile->positions[a]);
            // The angle does not depend on the length of `face`, so the cross product needs no
            // normalising. Only the worst corner of the whole terrain is kept.
            for (uint32_t corner : {a, b, c}) worst = std::max(worst, Vector3::angle(face, tile->normals[corner]));
        }
    EXPECT_LT(worst, 14.f);
}

TEST(ContentMeshTest, AGroveIsItsTreesMergedAndScaled) {
    MeshPtr one = TreeMesh::tree(10.f);
    // The trees stand at heights 0 and 5 and are 10 and 20 tall, so the grove should reach from 0
    // to 5 + 20 = 25.
    MeshPtr grove = TreeMesh::grove({{0.f, 0.f, 0.f}, {100.f, 5.f, 0.f}}, {10.f, 20.f});
    MeshPtr distant = TreeMesh::distantGrove({{0.f, 0.f, 0.f}, {100.f, 5.f, 0.f}}, {10.f, 20.f});
    // Scaling a tree must not change its triangle count, so two trees have twice the triangles of
    // one.
    EXPECT_EQ(grove->triangleCount(), one->triangleCount() * 2);
    EXPECT_EQ(distant->triangleCount(), TreeMesh::distantTree(10.f)->triangleCount() * 2);
    // The distant grove has to cost less than half of the near one: against 400 triangles it may
    // have 199.
    EXPECT_LT(distant->triangleCount() * 2, grove->triangleCount());
    // Seen from afar the grove keeps its outline.
    for (const MeshPtr& mesh : {grove, distant}) {
        Bounds b = mesh->bounds();
        EXPECT_NEAR(b.center.y + b.extents.y, 25.f, 1e-3f);  // the second tree, twice as tall on higher ground
        EXPECT_NEAR(b.center.y - b.extents.y, 0.f, 1e-3f);
    }
}

// The coarse tiles stand where the fine ones do, on every other sample, and their skirts
// hang below the rim facing away from the tile, so nothing shows through beside a finer one.
TEST(ContentMeshTest, DistantTerrainTilesMatchTheNearOnesOnEveryOtherSampleWithOutwardSkirts) {
    std::vector<float> heights = TerrainMesh::heights();
    std::vector<MeshPtr> near = TerrainMesh::tiles(heights), distant = TerrainMesh::distantTiles(heights);
    // Tiles are compared by index from here on, so both lists must be equally long and in the same
    // order.
    ASSERT_EQ(distant.size(), near.size());
    const Vector3 origin = TerrainMesh::origin();
    for (size_t t = 0; t < near.size(); ++t) {
        const Mesh& fine = *near[t];
        const Mesh& coarse = *distant[t];
        // Only x and z are compared, because the skirts hang down and shift the centre's height.
        EXPECT_EQ(coarse.bounds().center.x, fine.bounds().center.x);
        EXPECT_EQ(coarse.bounds().center.z, fine.bounds().center.z);
        // Every other sample means a quarter of the cells; the skirts add triangles on top, and
        // half is the limit for both together.
        EXPECT_LT(coarse.triangleCount() * 2, fine.triangleCount());
        const Vector3 middle = fine.bounds().center;
        for (size_t i = 0; i < coarse.indices.size(); i += 3) {
            const Vector3 a = coarse.positions[coarse.indices[i]], b = coarse.positions[coarse.indices[i + 1]],
                          c = coarse.positions[coarse.indices[i + 2]];
            const Vector3 facing = Vector3::cross(b - a, c - a);
            // A skirt stands upright, so its normal is almost level. The limit is relative to the
            // normal's length, because that length grows with the triangle's area.
            const bool upright = std::abs(facing.y) < 1e-3f * facing.magnitude();
            if (!upright) {
                // Ground triangles must face up, and each of their corners must lie on the real
                // terrain.
                EXPECT_GT(facing.y, 0.f);
                for (Vector3 corner : {a, b, c}) {
                    const Vector3 world = origin + corner;
                    ASSERT_FLOAT_EQ(world.y, Terrain::heightAt(world.x, world.z));
                }
                continue;
            }
            // A skirt: on the tile's rim, turned away from its middle.
            Vector3 outward = (a + b + c) * (1.f / 3.f) - middle;
            // Dropping the height leaves only the direction across the ground, so the skirt's
            // depth plays no part. On the rim at high x, outward points to +x and the skirt's
            // normal has to as well.
            outward.y = 0.f;
            EXPECT_GT(Vector3::dot(facing, outward), 0.f);
        }
    }
}

} // namespace
