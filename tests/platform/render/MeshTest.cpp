/*
 * Checks the geometry of the built-in mesh shapes and of meshes joined with append. The winding
 * helper does most of the work: it walks the triangles and compares each one's cross product with
 * the direction away from a centre and with a stored normal. Plane and append tests reuse it with
 * a centre chosen to suit their shape.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// Clockwise seen from outside means the triangle's cross product points away from the
// centre of a convex mesh, and the stored normals agree.
// centreOf gives the centre of the part a triangle (by its centroid) belongs to.
void expectOutwardWinding(const Mesh& mesh, const std::function<Vector3(Vector3)>& centreOf, const char* what) {
    // These checks guard the indexing below. A failed ASSERT leaves this helper only, and the
    // calling test goes on.
    ASSERT_EQ(mesh.indices.size() % 3, 0u) << what;
    ASSERT_GT(mesh.triangleCount(), 0u) << what;
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size()) << what;
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size()) << what;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        Vector3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                c = mesh.positions[mesh.indices[i + 2]];
        Vector3 facing = Vector3::cross(b - a, c - a);
        Vector3 centroid = (a + b + c) / 3.f;
        Vector3 outward = centroid - centreOf(centroid);
        EXPECT_GT(Vector3::dot(facing, outward), 0.f) << what << " triangle " << i / 3;
        // Only the normal of the triangle's first corner is compared.
        EXPECT_GT(Vector3::dot(mesh.normals[mesh.indices[i]], facing), 0.f) << what << " normal " << i / 3;
    }
}

// For a mesh of one convex part, where every triangle shares the same centre.
void expectOutwardWinding(const Mesh& mesh, Vector3 centre, const char* what) {
    expectOutwardWinding(mesh, [centre](Vector3) { return centre; }, what);
}

TEST(MeshTest, BuildersWindClockwiseFromOutsideAndFitTheirSize) {
    struct Case {
        const char* what;
        MeshPtr mesh;
        Vector3 extents;
    };
    // Extents are half sizes, so a 2 x 4 x 6 box gives 1, 2, 3 and a cylinder 3 high gives 1.5.
    const Case cases[] = {
        {"box", Mesh::box({2, 4, 6}), {1, 2, 3}},
        {"sphere", Mesh::sphere(2.f, 16), {2, 2, 2}},
        {"cylinder", Mesh::cylinder(1.f, 3.f, 12), {1, 1.5f, 1}},
    };
    for (const auto& c : cases) {
        expectOutwardWinding(*c.mesh, Vector3::zero(), c.what);
        Bounds b = c.mesh->bounds();
        EXPECT_EQ(b.center, Vector3::zero()) << c.what;
        EXPECT_NEAR(b.extents.x, c.extents.x, 1e-4f) << c.what;
        EXPECT_NEAR(b.extents.y, c.extents.y, 1e-4f) << c.what;
        EXPECT_NEAR(b.extents.z, c.extents.z, 1e-4f) << c.what;
    }
}

// Cut into cells or not, a plane covers its 4 x 2 area once, faces up, and its
// texture spans it once, following the position.
void expectFourByTwoPlane(const Mesh& plane, size_t triangles, const char* what) {
    // A flat plane has no inside, so a centre one unit below it makes up the outward direction.
    expectOutwardWinding(plane, Vector3{0, -1, 0}, what);
    EXPECT_EQ(plane.bounds().extents, (Vector3{2, 0, 1})) << what;
    EXPECT_EQ(plane.triangleCount(), triangles) << what;
    float area = 0.f;
    for (size_t i = 0; i < plane.indices.size(); i += 3) {
        const Vector3 a = plane.positions[plane.indices[i]];
        const Vector3 b = plane.positions[plane.indices[i + 1]], c = plane.positions[plane.indices[i + 2]];
        // Half the cross product's length is the triangle's area, and the sum must come to 4 * 2 =
        // 8. Cells laid twice would push it higher and a hole would lower it.
        area += Vector3::cross(b - a, c - a).magnitude() * 0.5f;
    }
    EXPECT_NEAR(area, 8.f, 1e-4f) << what;
    for (size_t i = 0; i < plane.positions.size(); ++i) {
        // Across x from -2 to 2 this runs from 0 to 1, and the line below does the same for z from
        // -1 to 1.
        EXPECT_NEAR(plane.uvs[i].x, plane.positions[i].x / 4.f + 0.5f, 1e-6f) << what;
        EXPECT_NEAR(plane.uvs[i].y, plane.positions[i].z / 2.f + 0.5f, 1e-6f) << what;
    }
}

TEST(MeshTest, PlaneFacesUpInCellsNoLargerThanAsked) {
    expectFourByTwoPlane(*Mesh::plane(4, 2), 2, "one quad");
    // 4 / 1.5 rounds up to 3 cells and 2 / 1.5 to 2, which makes 6 cells of two triangles each.
    expectFourByTwoPlane(*Mesh::plane(4, 2, 1.5f), 3 * 2 * 2, "cells of at most 1.5 on a side");
}

TEST(MeshTest, AppendPlacesPartsAndKeepsMirroredPartsOutward) {
    Mesh combined;
    combined.append(*Mesh::box({1, 1, 1}), Matrix4x4::translate({10, 0, 0}));
    auto firstVersion = combined.version;
    // A mirrored copy (negative X scale) must still face outwards.
    combined.append(*Mesh::box({1, 1, 1}), Matrix4x4::trs({-10, 0, 0}, Quaternion::identity(), {-1, 2, 1}));
    // A cached copy is found stale by the mesh's version, so append has to raise it.
    EXPECT_GT(combined.version, firstVersion);
    // Each box has 24 vertices, four for each of its six faces, so that every face can have its
    // own normals.
    ASSERT_EQ(combined.positions.size(), 48u);
    // The parts sit at x = 10 and x = -10, so the sign of a centroid's x tells which box it
    // belongs to.
    expectOutwardWinding(
        combined, [](Vector3 centroid) { return Vector3{centroid.x > 0.f ? 10.f : -10.f, 0.f, 0.f}; },
        "moved and mirrored parts");
    // The boxes span x from -10.5 to 10.5, and the Y scale of 2 on the second raises the half
    // height to 1.
    EXPECT_EQ(combined.bounds().extents, (Vector3{10.5f, 1.f, 0.5f}));
}

TEST(MeshTest, AppendKeepsOneColourPerVertex) {
    Mesh tinted = *Mesh::plane(1, 1);
    tinted.colors.assign(tinted.positions.size(), Color::red());
    Mesh combined;
    combined.append(*Mesh::plane(1, 1), Matrix4x4::identity());
    // The first plane was given no colours, so its vertices must read white once a coloured part
    // joins, keeping the two arrays equally long.
    combined.append(tinted, Matrix4x4::identity());
    ASSERT_EQ(combined.colors.size(), combined.positions.size());
    EXPECT_EQ(combined.colors.front(), Color::white());
    EXPECT_EQ(combined.colors.back(), Color::red());
}

} // namespace
