/*
 * Checks the parser for the ad-network option, whose text has the form
 * network:key=value,key=value;network:... The result is a variant holding either complete settings
 * or a message describing the problem, so a test first asks which one it got.
 */
#include "app/AdsOption.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using app::AdsOption;
using engine::AdsSettings;
using engine::ShowResult;

TEST(AdsOption, SetsOnlyTheNamedKeysOfTheNamedNetworks) {
    // A value may contain a space and the text may end in a semicolon.
    const auto parsed = AdsOption::parse("first:fill=0.25,latency=2,fail=Network error;second:fill=0;video:result=skipped,show=1.5,seed=9;");
    // The message is read only when the assertion fails; on success std::get would throw, since
    // the variant then holds settings.
    ASSERT_TRUE(std::holds_alternative<AdsSettings>(parsed)) << std::get<std::string>(parsed);
    const auto& ads = std::get<AdsSettings>(parsed);
    EXPECT_EQ(ads.first.fillRate, 0.25f);
    EXPECT_EQ(ads.first.latency, 2.f);
    EXPECT_EQ(ads.first.failure, "Network error");
    EXPECT_EQ(ads.second.fillRate, 0.f);
    // Keys that were not named keep their defaults, even on a network that was.
    EXPECT_EQ(ads.second.latency, AdsSettings{}.second.latency);
    EXPECT_EQ(ads.video.result, ShowResult::Skipped);
    EXPECT_EQ(ads.video.showSeconds, 1.5f);
    EXPECT_EQ(ads.video.seed, 9u);
    EXPECT_EQ(ads.first.result, ShowResult::Finished);
}

TEST(AdsOption, SaysWhatIsWrong) {
    // Each text has one mistake, and its message quotes the offending part, so the user can find
    // it in a long option. Range errors count too: a fill above 1 or a negative latency.
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"first", "\"first\" names no network"},
        {"fourth:fill=1", "unknown network \"fourth\""},
        {"first:fill", "first: \"fill\" is not key=value"},
        {"first:colour=red", "first: unknown key \"colour\""},
        {"first:fill=1.5", "first: bad value for fill: \"1.5\""},
        {"second:latency=-1", "second: bad value for latency: \"-1\""},
        {"video:result=watched", "video: bad value for result: \"watched\""},
        {"video:fail=", "video: bad value for fail: \"\""},
        {"video:seed=x", "video: bad value for seed: \"x\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = AdsOption::parse(c.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_THAT(std::get<std::string>(parsed), testing::HasSubstr(c.problem));
    }
}

} // namespace
