#include "content/AircraftCatalogue.h"
#include "content/BuildSettings.h"
#include "mission/nextPlaneActivator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int startMenuIndex = 2;

// Behind the menu the catalogue's aircraft pass one at a time, each out of sight before the next comes.
TEST(MenuBackdrop, TheCataloguesAircraftPassOneAfterAnother) {
    Engine engine{content::buildSettings()};
    engine.loadSceneNow(startMenuIndex);
    engine.runFrames(2);
    ASSERT_TRUE(nextPlaneActivator::instance);
    const auto& planes = nextPlaneActivator::instance->planes;
    ASSERT_EQ(planes.size(), aircraftCatalogue().size());
    EXPECT_TRUE(planes[0]->activeSelf());
    EXPECT_FALSE(planes[1]->activeSelf());

    engine.runGameSeconds(4.2f);
    EXPECT_FALSE(planes[0]->activeSelf());
    EXPECT_FALSE(planes[1]->activeSelf());
    engine.runGameSeconds(1.f);
    EXPECT_TRUE(planes[1]->activeSelf());
}

} // namespace
