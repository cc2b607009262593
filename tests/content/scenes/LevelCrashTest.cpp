#include "LevelSceneFixture.h"

#include "actors/DamageManager.h"
#include "content/AircraftCatalogue.h"
#include "content/Terrain.h"
#include "content/WorldLayout.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;

namespace {

struct Approach {
    const char* name;
    Vector3 start;
    Vector3 velocity;
    bool ends;  // the flight ends: the revive offer or the failed menu follows
};

// The strongest aircraft with every damage upgrade, at full diving speed and gentler.
class LevelCrash : public LevelSceneFixture, public testing::WithParamInterface<Approach> {
protected:
    void SetUp() override {
        TruckSwitchManager::SELECTED_TRUCK = int(aircraftCatalogue().size()) - 1;
        TruckSwitchManager::DAMAGE = highestHitPoints();
        play(0);
        engine.runGameSeconds(3.f);
        press("Canvas/ObjectiveMenu/OkButton");
    }
    static bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    // The land ends at the world's edge; the sea lies under it and beyond.
    static float surfaceUnder(Vector3 at) {
        const float sea = object("World/Sea").transform().position().y;
        const bool onLand = std::max(std::abs(at.x), std::abs(at.z)) < WorldLayout::worldHalfSize;
        return onLand ? std::max(Terrain::heightAt(at.x, at.z), sea) : sea;
    }
    // The lowest the aircraft's centre has been above the surface under it.
    float flyFor(float seconds) {
        float lowest = 1e9f;
        for (float t = 0.f; t < seconds; t += 0.1f) {
            engine.runGameSeconds(0.1f);
            const Vector3 at = aircraft()->transform().position();
            if (aircraft()->activeInHierarchy()) lowest = std::min(lowest, at.y - surfaceUnder(at));
        }
        return lowest;
    }
};

TEST_P(LevelCrash, OneTouchOfTheSceneryEndsTheFlightAndTheRunwayNeverHurts) {
    const Approach& approach = GetParam();
    GameObject& plane = *aircraft();
    const int hitPoints = plane.getComponent<DamageManager>()->HP;
    ASSERT_GE(hitPoints, int(highestHitPoints()));
    plane.transform().setPositionAndRotation(approach.start, Quaternion::lookRotation(approach.velocity));
    plane.getComponent<Rigidbody>()->setVelocity(approach.velocity);
    const float lowest = flyFor(5.f);
    EXPECT_EQ(shown("Canvas/RevivePanel") || shown("Canvas/FailedMenu"), approach.ends);
    if (approach.ends) {
        EXPECT_FALSE(plane.activeSelf());
    } else {
        EXPECT_TRUE(plane.activeSelf());
        EXPECT_EQ(plane.getComponent<DamageManager>()->HP, hitPoints);
    }
    // Never under the ground, whatever the speed.
    EXPECT_GT(lowest, -0.5f);
}

constexpr float farmX = -1500.f, farmZ = 1800.f;  // rolling farmland west of the valley axis

INSTANTIATE_TEST_SUITE_P(
    Level, LevelCrash,
    testing::Values(
        Approach{"TerrainAtFullSpeed", {farmX, Terrain::heightAt(farmX, farmZ) + 40.f, farmZ}, {0.f, -80.f, 60.f}, true},
        Approach{"TerrainAtAShallowAngle", {farmX, Terrain::heightAt(farmX, farmZ) + 5.f, farmZ}, {0.f, -12.f, 55.f}, true},
        Approach{"ABuilding",
                 {WorldLayout::homeField.width * 0.5f + 90.f, 6.f, -200.f}, {0.f, 0.f, 60.f}, true},
        Approach{"TheSea", {0.f, 40.f, WorldLayout::worldHalfSize + 400.f}, {0.f, -60.f, 40.f}, true},
        Approach{"TouchDownOnTheRunway", {0.f, 6.f, -250.f}, {0.f, -2.5f, 35.f}, false},
        Approach{"TaxiingOffTheRunwaySide", {WorldLayout::homeField.width * 0.5f - 8.f, 2.f, -380.f}, {12.f, 0.f, 3.f}, false}),
    [](const auto& approach) { return std::string(approach.param.name); });

} // namespace
