/*
 * Walks a daily prize through a faked calendar. The fixture builds the widget with prizes of 100,
 * 200 and 300; on() sets the date that claim() sees, and cash() reads the stored total that a
 * successful claim raises. Tests that store no cash of their own count on it starting at 0.
 */
#include "platform/widgets/DailyReward.h"

#include "platform/core/DateTime.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <climits>

using namespace engine;

namespace {

class DailyRewardTest : public testing::Test {
protected:
    DailyRewardTest() {
        engine.openEmptyScene();
        reward = &GameObject::create("DailyReward").addComponent<DailyReward>();
        reward->prizes = {100, 200, 300};
        reward->currencyKey = "PLAYER_CASH";
    }
    // The fake time is static, so it would otherwise carry over into later tests.
    ~DailyRewardTest() override { DateTime::setFakeNow(std::nullopt); }

    void on(int day, int hour = 12) { DateTime::setFakeNow(DateTime::fromDate(2026, 3, day, hour)); }
    int cash() const { return PlayerPrefs::getInt("PLAYER_CASH"); }

    Engine engine;
    DailyReward* reward;
};

TEST_F(DailyRewardTest, OneClaimADayWalkingThroughThePrizesAndStartingAgainAfterTheLast) {
    PlayerPrefs::setInt("PLAYER_CASH", 50);
    struct Step { int day; int hour; bool claimed; int cash; };
    // From 50 the running total is 150, 350, 650 and then 750; a refused claim leaves it alone.
    const Step steps[] = {
        {1, 9, true, 150},   {1, 23, false, 150},  // the same calendar day
        {2, 0, true, 350},   {3, 12, true, 650},
        {4, 12, true, 750},  // after the last prize: the first again
    };
    for (const Step& step : steps) {
        on(step.day, step.hour);
        EXPECT_EQ(reward->claim(), step.claimed) << "day " << step.day << " hour " << step.hour;
        EXPECT_EQ(cash(), step.cash) << "day " << step.day;
    }
}

TEST_F(DailyRewardTest, APrizeClaimedAtTheCashLimitLeavesItAtTheLimit) {
    // Adding the full 100 here would overflow an int, so the claim still succeeds but adds just
    // the 10 that fit.
    PlayerPrefs::setInt("PLAYER_CASH", INT_MAX - 10);
    on(1);
    EXPECT_TRUE(reward->claim());
    EXPECT_EQ(cash(), INT_MAX);
}

TEST_F(DailyRewardTest, AMissedDayStartsAgainAtTheFirstPrize) {
    on(1);
    reward->claim();
    on(2);
    reward->claim();
    on(4);
    EXPECT_EQ(reward->prizeIndex(), 0);
    EXPECT_TRUE(reward->claim());
    EXPECT_EQ(cash(), 100 + 200 + 100);
}

TEST_F(DailyRewardTest, AClockSetBackGivesNoSecondClaim) {
    on(10);
    EXPECT_TRUE(reward->claim());
    on(9);
    EXPECT_FALSE(reward->canClaim());
    EXPECT_FALSE(reward->claim());
    // Day 10 stays claimed after the detour to day 9, and day 11 continues with the second prize:
    // 100 + 200 = 300.
    on(10, 20);
    EXPECT_FALSE(reward->claim());
    EXPECT_EQ(cash(), 100);
    on(11);
    EXPECT_TRUE(reward->claim());
    EXPECT_EQ(cash(), 300);
}

TEST_F(DailyRewardTest, APrizeListShortenedSinceTheLastClaimStartsAgainAtTheFirst) {
    for (int day = 1; day <= 3; ++day) {
        on(day);
        reward->claim();
    }
    reward->prizes = {100, 200};
    reward->statusText = &GameObject::create("status").addComponent<Text>();
    // Switching the object off and on makes the widget refresh against the shorter list; the last
    // claim was the third prize, which is no longer in it.
    reward->gameObject().setActive(false);
    reward->gameObject().setActive(true);
    EXPECT_EQ(reward->prizeIndex(), 0);
    EXPECT_EQ(reward->statusText->text, "Claimed 100 today. Come back tomorrow!");
    on(4);
    EXPECT_TRUE(reward->claim());
    EXPECT_EQ(cash(), 100 + 200 + 300 + 100);
}

} // namespace
