/*
 * Spawns each wreck prefab in an otherwise empty scene and follows its debris by name through the
 * first seconds.
 */
#include "content/level/LevelWrecks.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The blast throws its debris where it happened and the debris goes before the wreck does.
TEST(LevelWrecks, AWreckEjectsItsDebrisAtTheBlastAndLeavesItBehind) {
    Engine engine;
    engine.openEmptyScene();
    const Vector3 blast{40.f, 30.f, -12.f};
    for (const Prefab& wreck : {LevelWrecks::groundWreck(), LevelWrecks::aircraftWreck(nullptr)}) {
        GameObject& made = instantiate(wreck, blast, Quaternion::identity());
        engine.runFrames(2);
        GameObject* debris = GameObject::find("Debris");
        ASSERT_NE(debris, nullptr) << made.name;
        EXPECT_EQ(debris->transform().parent(), nullptr) << "not carried along by the falling wreck";
        EXPECT_LT(Vector3::distance(debris->transform().position(), blast), 0.05f) << "where the wreck was on its first frame";
        // By now the two frames and 3.1 s have outlasted the debris but not the wreck. The two
        // lookups below tell these lifetimes apart: a null for the debris alone could also mean
        // that the whole wreck had gone.
        engine.runGameSeconds(3.1f);
        EXPECT_EQ(GameObject::find("Debris"), nullptr);
        EXPECT_NE(GameObject::find(made.name), nullptr);
        engine.runGameSeconds(10.f);
    }
}

} // namespace
