#include "platform/render/ShadowSquare.h"

#include "platform/core/math/Quaternion.h"
#include "platform/render/RenderFrame.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// A camera at the origin looking down +Z under a sun straight overhead: the square
// spans x in -70..70 and z in -28..112 (its centre 42 m ahead).
ShadowSquare overheadSquare() {
    CameraView camera;
    camera.view = Matrix4x4::identity();
    camera.position = Vector3::zero();
    return ShadowSquare(camera, Vector3::down());
}

DrawItem sphere(Vector3 centre, float radius) {
    DrawItem item;
    item.centre = centre;
    item.radius = radius;
    item.extents = Vector3::one() * radius;
    return item;
}

struct ReachCase {
    const char* where;
    Vector3 centre;
    float radius;
    bool reaches;
};

TEST(ShadowSquareTest, ReachesWhatOverlapsTheSquareAsTheSunSeesIt) {
    const ShadowSquare square = overheadSquare();
    const ReachCase cases[] = {
        {"on the square", {0, 0, 42}, 1, true},
        {"high above the square, in its sunlight", {10, 120, 42}, 1, true},
        {"beside it on the left", {-80, 0, 42}, 5, false},
        {"beside it on the left, wide enough to poke in", {-80, 0, 42}, 12, true},
        {"behind the camera past the square", {0, 0, -40}, 5, false},
        {"far ahead", {0, 0, 400}, 50, false},
        {"a big tile under it all", {300, 0, 300}, 600, true},
    };
    for (const ReachCase& c : cases) EXPECT_EQ(square.reaches(sphere(c.centre, c.radius)), c.reaches) << c.where;
}

// A flat deck's sphere covers everything; its box tells where it lies: over the sun's
// view box it casts nothing into the map and the map has no shadow for it.
TEST(ShadowSquareTest, AWideFlatDeckReachesOnlyWhenItLiesInTheSunsBox) {
    const ShadowSquare square = overheadSquare();
    auto deck = [](float height) {
        DrawItem item = sphere({0, height, 42}, 8500.f);
        item.extents = {6000.f, 0.f, 6000.f};
        return item;
    };
    EXPECT_FALSE(square.reaches(deck(900.f)));
    EXPECT_FALSE(square.reaches(deck(-300.f)));
    EXPECT_TRUE(square.reaches(deck(0.f)));
    EXPECT_TRUE(square.reaches(deck(120.f)));
}

TEST(ShadowSquareTest, TheSunsProjectionPutsTheSquareOnClipSpace) {
    const ShadowSquare square = overheadSquare();
    const Matrix4x4& sun = square.lightViewProjection();
    // The square's centre on the ground maps to the middle, its corners to the edges.
    const Vector3 middle = sun.multiplyPoint3x4({0, 0, 42});
    EXPECT_NEAR(middle.x, 0.f, 1e-4f);
    EXPECT_NEAR(middle.y, 0.f, 1e-4f);
    const Vector3 corner = sun.multiplyPoint3x4({70, 0, 112});
    EXPECT_NEAR(std::abs(corner.x), 1.f, 1e-4f);
    EXPECT_NEAR(std::abs(corner.y), 1.f, 1e-4f);
}

// The footprint must land where the sun's projection draws the item, or clearing only
// the footprints leaves stale depths in the map.
TEST(ShadowSquareTest, AFootprintLiesWhereTheSunsProjectionDrawsTheItem) {
    CameraView camera;
    camera.view = Matrix4x4::identity();
    const ShadowSquare square(camera, Vector3{0.3f, -0.8f, 0.5f}.normalized());
    for (Vector3 centre : {Vector3{0, 0, 42}, Vector3{20, 5, 60}, Vector3{-50, 30, 10}}) {
        const Rect print = square.footprint(sphere(centre, 7.f));
        const Vector3 clip = square.lightViewProjection().multiplyPoint3x4(centre);
        EXPECT_NEAR(print.center().x, (clip.x + 1.f) * 0.5f, 1e-4f);
        EXPECT_NEAR(print.center().y, (clip.y + 1.f) * 0.5f, 1e-4f);
        EXPECT_NEAR(print.width, 0.1f, 1e-5f);  // 14 m of the square's 140
        EXPECT_NEAR(print.height, 0.1f, 1e-5f);
    }
}

// Under an overhead sun a long flat apron covers a strip of the map, not its sphere's disc:
// shadows cast beside the strip must not count as falling on it.
TEST(ShadowSquareTest, AFlatItemsFootprintIsItsBoxNotItsSphere) {
    const ShadowSquare square = overheadSquare();
    DrawItem apron = sphere({0, 0, 42}, 500.f);
    apron.extents = {7.f, 0.f, 500.f};
    const Rect print = square.footprint(apron);
    EXPECT_NEAR(std::min(print.width, print.height), 14.f / 140.f, 1e-4f);
    EXPECT_NEAR(std::max(print.width, print.height), 1000.f / 140.f, 1e-3f);
}

} // namespace
