/*
 * Checks the fades of a full-colour picture: fading in takes its alpha from 1 to 0 and then
 * disables it, fading out enables it and takes alpha from 0 to 1. The fixture ends construction
 * and ticks once, so the Fader is registered before a test uses it.
 */
#include "actors/Fader.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ScreenFader : public testing::Test {
protected:
    void SetUp() override {
        engine.openEmptyScene("level");
        engine.beginConstruction();
        auto& cover = GameObject::create("cover");
        image = &cover.addComponent<Image>();
        // Three different channels, so a fade that touched more than alpha would show.
        image->color = Color(0.2f, 0.3f, 0.4f, 1.f);
        fader = &GameObject::create("Fader").addComponent<Fader>();
        fader->fadeImage = image;
        engine.endConstruction();
        // Starts the components without letting time pass.
        engine.tick(0.f);
    }
    Engine engine;
    Image* image = nullptr;
    Fader* fader = nullptr;
};

TEST_F(ScreenFader, RegistersWhenItStarts) { EXPECT_EQ(Fader::_instance, fader); }

TEST_F(ScreenFader, FadeInClearsThePictureAndThenDisablesIt) {
    fader->FadeIn(1.f);
    EXPECT_TRUE(Log::contains("Code in fadein"));
    engine.runGameSeconds(0.5f);
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(image->color.b, 0.4f);
    EXPECT_TRUE(image->enabled());
    // 1.05 seconds in all, just past the end. The Image is disabled while its object stays active.
    engine.runGameSeconds(0.55f);
    EXPECT_FALSE(image->enabled());
    EXPECT_TRUE(image->gameObject().activeSelf());
}

TEST_F(ScreenFader, FadeOutShowsThePictureFromTransparentToOpaque) {
    // Both switches are off beforehand, because FadeOut has to turn on the object as well as the
    // Image.
    image->gameObject().setActive(false);
    image->setEnabled(false);
    fader->FadeOut(1.f);
    EXPECT_TRUE(image->gameObject().activeSelf());
    EXPECT_TRUE(image->enabled());
    EXPECT_NEAR(image->color.a, 0.f, 0.02f);
    engine.runGameSeconds(0.5f);
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    engine.runGameSeconds(1.f);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
    EXPECT_FLOAT_EQ(image->color.r, 0.2f);
    EXPECT_TRUE(image->enabled());
}

TEST_F(ScreenFader, ZeroLengthFadesEndAtOnce) {
    fader->FadeIn(0.f);
    EXPECT_FALSE(image->enabled());
    fader->FadeOut(0.f);
    EXPECT_TRUE(image->enabled());
    // Later frames must not finish the fade after all.
    engine.runFrames(3);
    EXPECT_FLOAT_EQ(image->color.a, 0.f) << "a zero-length fade-out leaves the picture transparent";
}

} // namespace
