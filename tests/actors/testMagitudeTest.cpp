#include "ActorScene.h"

#include "actors/testMagitude.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

using namespace engine;

// Not placed in any scene: it would fill the log with a line a frame.
TEST_F(ActorScene, testMagitudeLogsTheBodysSpeedEveryFrameAndNothingWithoutABody) {
    auto& logger = GameObject::create("body").addComponent<testMagitude>();
    auto& body = logger.gameObject().addComponent<Rigidbody>();
    body.setUseGravity(false);
    frames(1);
    Log::clear();
    frames(3);
    EXPECT_TRUE(Log::lines().empty()) << "no body named";
    logger.rb = &body;
    body.setVelocity({3.f, 0.f, 4.f});
    frames(3);
    EXPECT_EQ(std::count(Log::lines().begin(), Log::lines().end(), "5"), 3);
}
