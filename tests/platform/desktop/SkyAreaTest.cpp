/*
 * Checks the screen polygon in which SkyArea::of wants the sky drawn, given a camera, the extent
 * of the ground and a draw distance. The main test casts a ray through a grid of screen points and
 * works out for itself whether each meets the ground, then compares that with the polygon. Leaving
 * out a point that needs sky is an error at any single point, while drawing too much sky is only
 * held to a share per pose. The last test covers the extremes, the whole screen and nothing.
 */
#include "platform/desktop/SkyArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;

namespace {
constexpr float farClip = 6000.f;
const GroundExtent land{-12.f, {0.f, 0.f}, 24000.f};

CameraView cameraAt(Vector3 position, Vector3 angles, bool perspective = true) {
    CameraView camera;
    camera.position = position;
    // The inverse of the camera's pose: read from the right, the world is first shifted by
    // -position and then turned back by the camera's rotation.
    camera.view = Matrix4x4::rotate(Quaternion::inverse(Quaternion::euler(angles.x, angles.y, angles.z))) *
                  Matrix4x4::translate(-position);
    camera.projection = perspective ? Matrix4x4::perspective(60.f, 16.f / 9.f, 0.3f, farClip)
                                    : Matrix4x4::orthographic(-50.f, 50.f, -30.f, 30.f, 0.3f, farClip);
    return camera;
}

// The point must lie to the left of every edge, so this holds only for a convex polygon listed
// counter-clockwise. The small slack counts points on an edge as inside. Fewer than three corners
// contain nothing, so an empty area reads as all left out.
bool inside(const std::vector<Vector2>& polygon, Vector2 point) {
    if (polygon.size() < 3) return false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) < -1e-4f) return false;
    }
    return true;
}

// The four corners are enough, because a convex polygon that holds them holds everything between
// them.
bool wholeScreen(const std::vector<Vector2>& polygon) {
    for (Vector2 corner : {Vector2{-1.f, -1.f}, Vector2{1.f, -1.f}, Vector2{1.f, 1.f}, Vector2{-1.f, 1.f}})
        if (!inside(polygon, corner)) return false;
    return true;
}

struct Pose {
    std::string name;
    Vector3 position, angles;
    float drawDistance;
    float leftOutShare;  // of the pixels that look at the ground; the line is looser as it steepens
};
} // namespace

// Every pixel left out looks at the ground within its reach and the draw distance, and
// while the line stays shallow most of those that do are left out.
TEST(SkyArea, LeavesOutOnlyThePixelsTheGroundCertainlyCovers) {
    const Pose poses[] = {
        {"level at 60 m", {0.f, 60.f, 0.f}, {0.f, 0.f, 0.f}, 0.675f, 0.8f},
        {"nose down and rolled", {300.f, 300.f, -800.f}, {20.f, 70.f, 45.f}, 1.f, 0.8f},
        {"on its side", {0.f, 150.f, 0.f}, {0.f, 200.f, 90.f}, 1.f, 0.8f},
        {"climbing", {0.f, 80.f, 0.f}, {-40.f, 0.f, 0.f}, 0.675f, 0.8f},
        {"inverted", {0.f, 400.f, 0.f}, {0.f, 30.f, 180.f}, 0.35f, 0.8f},
        {"near the edge", {23000.f, 500.f, 0.f}, {10.f, 90.f, 0.f}, 1.f, 0.f},
        {"high over the land", {0.f, 3500.f, 0.f}, {15.f, 0.f, 0.f}, 0.675f, 0.5f},
    };
    for (const Pose& pose : poses) {
        const CameraView camera = cameraAt(pose.position, pose.angles);
        const std::vector<Vector2> area = SkyArea::of(camera, land, pose.drawDistance);
        // The nearer of the draw distance and the land's edge along x. For "near the edge" that is
        // min(6000, 24000 - 23000) = 1000; in the other poses the draw distance is the smaller.
        const float reach = std::min(farClip * pose.drawDistance, land.reach - std::abs(pose.position.x));
        const Matrix4x4 inverse = (camera.projection * camera.view).inverse();
        int covered = 0, leftOut = 0;
        for (int row = 0; row <= 40; ++row)
            for (int column = 0; column <= 40; ++column) {
                const Vector2 point{float(column) / 20.f - 1.f, float(row) / 20.f - 1.f};
                // The grid point is taken back from the far plane into the world, which gives the
                // direction seen through it.
                const Vector3 ray = (inverse.multiplyPoint({point.x, point.y, 1.f}) - camera.position).normalized();
                // Distance along the ray down to the land's lowest level. From 60 m up the drop is
                // 60 + 12 = 72, so a ray with y = -0.1 meets it after 720. Testing the sign first
                // keeps level rays out of the division.
                const bool ground = ray.y < 0.f && (pose.position.y - land.lowest) / -ray.y < reach;
                const bool shown = inside(area, point);
                EXPECT_TRUE(shown || ground) << pose.name << " at " << point.x << ", " << point.y;
                covered += ground;
                leftOut += !shown;
            }
        EXPECT_GE(float(leftOut), pose.leftOutShare * float(covered)) << pose.name;
    }
}

TEST(SkyArea, DrawsTheWholeSkyWhereTheGroundPromisesNothingAndNoneWhereItCoversAll) {
    EXPECT_TRUE(wholeScreen(SkyArea::of(cameraAt({0.f, 60.f, 0.f}, {10.f, 0.f, 0.f}), {}, 1.f))) << "no ground";
    EXPECT_TRUE(wholeScreen(SkyArea::of(cameraAt({0.f, -20.f, 0.f}, {10.f, 0.f, 0.f}), land, 1.f))) << "under it";
    EXPECT_TRUE(wholeScreen(SkyArea::of(cameraAt({0.f, 60.f, 30000.f}, {10.f, 0.f, 0.f}), land, 1.f)))
        << "beyond its reach";
    EXPECT_TRUE(wholeScreen(SkyArea::of(cameraAt({0.f, 60.f, 0.f}, {10.f, 0.f, 0.f}, false), land, 1.f)))
        << "orthographic";
    EXPECT_TRUE(SkyArea::of(cameraAt({0.f, 60.f, 0.f}, {90.f, 0.f, 0.f}), land, 1.f).empty()) << "looking down";
}
