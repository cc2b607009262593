/*
 * Checks which markers a heading-up map lists and where it puts them. Markers are created in the
 * world around an aircraft facing east, and the map, centred on it with a range of 100, turns
 * their offsets into positions where 1 is the rim.
 */
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/widgets/MiniMap.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class MiniMapTest : public testing::Test {
protected:
    MiniMapTest() {
        aircraft.transform().setRotation(Quaternion::euler(0.f, 90.f, 0.f));  // heading east (+x)
        map.target = &aircraft.transform();
        map.range = 100.f;
    }
    MapMarker& markerAt(Vector3 position) {
        GameObject& object = GameObject::create("marker");
        object.transform().setPosition(position);
        return object.addComponent<MapMarker>();
    }

    Engine engine;
    // Members initialise in this order: the scene has to be open before the objects below are
    // created in it.
    Scene& scene = engine.openEmptyScene();
    GameObject& aircraft = GameObject::create("aircraft");
    MiniMap& map = GameObject::create("map").addComponent<MiniMap>();
};
} // namespace

TEST_F(MiniMapTest, ListsOnlyShownMarkersOfActiveObjects) {
    MapMarker& gate = markerAt({50.f, 0.f, 0.f});
    MapMarker& other = markerAt({0.f, 0.f, 50.f});
    EXPECT_EQ(map.markers().size(), 2u);
    gate.hide();
    EXPECT_FALSE(gate.isShown());
    EXPECT_EQ(map.markers(), std::vector<MapMarker*>{&other});
    other.gameObject().setActive(false);
    EXPECT_TRUE(map.markers().empty());
    gate.show();
    EXPECT_EQ(map.markers(), std::vector<MapMarker*>{&gate});
    map.target = nullptr;
    EXPECT_TRUE(map.markers().empty());
}

TEST_F(MiniMapTest, PlacesMarkersHeadingUpAndPinsFarOnesToTheRim) {
    // Offsets are divided by the range: 50 ahead gives 0.5 with the height of 30 ignored, and 300
    // behind would give -3 but is held at -1.
    EXPECT_EQ(map.mapPosition(markerAt({50.f, 30.f, 0.f})), Vector2(0.f, 0.5f));   // ahead
    EXPECT_EQ(map.mapPosition(markerAt({0.f, 0.f, -25.f})), Vector2(0.25f, 0.f));  // to the right
    EXPECT_EQ(map.mapPosition(markerAt({-300.f, 0.f, 0.f})), Vector2(0.f, -1.f));  // far behind
}
