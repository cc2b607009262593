/*
 * Checks that a call through Seam<Bell> reaches the connected object with its argument, and
 * reaches nothing once that object is destroyed.
 */
#include "game/Seam.h"

#include "platform/core/Engine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Bell {
public:
    virtual ~Bell() = default;
    virtual void ring(int times) = 0;
};

class Tower : public Behaviour, public Bell {
public:
    // Static, so the total can still be read after the tower is gone.
    static inline int rung = 0;
    void ring(int times) override { rung += times; }
};

TEST(Seam, ReachesTheConnectedObjectUntilItIsGone) {
    Engine engine;
    engine.openEmptyScene("level");
    auto& tower = GameObject::create("tower").addComponent<Tower>();
    Tower::rung = 0;
    Seam<Bell>::connect(tower);
    Seam<Bell>::call(&Bell::ring, 2);
    EXPECT_EQ(Tower::rung, 2);

    destroy(tower.gameObject());
    // The tick lets the destruction take effect before the seam is called again.
    engine.tick(0.f);
    Seam<Bell>::call(&Bell::ring, 1);
    EXPECT_EQ(Tower::rung, 2) << "a destroyed object is not called";
}

} // namespace
