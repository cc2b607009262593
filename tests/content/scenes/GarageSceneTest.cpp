#include "content/AircraftCatalogue.h"
#include "content/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

constexpr int garageSceneIndex = 3;

// Every aircraft stands on the hall floor (its top at height 0): nothing of it, a low wing
// least of all, is hidden under it.
TEST(GarageScene, EveryAircraftStandsWholeOnTheFloor) {
    Engine engine{content::buildSettings()};
    engine.loadSceneNow(garageSceneIndex);
    engine.runFrames(2);
    for (const AircraftDesign& design : aircraftCatalogue()) {
        SCOPED_TRACE(design.name);
        GameObject* model = nullptr;
        for (const auto& object : engine.activeScene().objects())
            if (object->name == design.name && object->getComponent<MeshRenderer>()) model = object.get();
        ASSERT_NE(model, nullptr);
        const MeshRenderer& renderer = *model->getComponent<MeshRenderer>();
        float lowest = std::numeric_limits<float>::max();
        for (Vector3 point : renderer.mesh->positions)
            lowest = std::min(lowest, model->transform().transformPoint(point).y);
        EXPECT_NEAR(lowest, 0.f, 0.05f);
    }
}

} // namespace
