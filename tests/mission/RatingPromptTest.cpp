#include "../ads/AdScene.h"

#include "mission/GameManager.h"

using namespace engine;

namespace {

class RatingPrompt : public AdScene {};

// The unlock table asks for a rating after the third, fifth, seventh and ninth levels only.
TEST_F(RatingPrompt, OnlyEveryOtherLevelFromTheThirdAsksForIt) {
    seconds(0.1f);
    GameObject& rate = root->transform().getChild(1).gameObject();
    auto& level = GameObject::create("GameManager").addComponent<my::GameManager>();
    for (int number = 0; number <= 9; ++number) {
        rate.setActive(false);
        level.unlockLevels(number);
        EXPECT_EQ(rate.activeSelf(), number == 2 || number == 4 || number == 6 || number == 8) << number;
    }
}

} // namespace
