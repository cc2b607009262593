#include "platform/desktop/SdlInput.h"
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class SdlInputTest : public testing::Test {
protected:
    void key(SDL_Keycode code, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = code;
        sdl.handle(event);
    }
    void frame() {
        sdl.updateAxes();
        input.beginFrame();
    }

    InputSystem input;
    SdlInput sdl{input};
};
} // namespace

TEST_F(SdlInputTest, FlightKeysDriveTheAxes) {
    struct Case {
        SDL_Keycode key;
        const char* axis;
        float value;
    };
    for (Case c : {Case{SDLK_UP, "Pitch", -1.f}, Case{SDLK_s, "Pitch", 1.f}, Case{SDLK_LEFT, "Roll", -1.f},
                   Case{SDLK_d, "Roll", 1.f}, Case{SDLK_q, "Yaw", -1.f}, Case{SDLK_e, "Yaw", 1.f},
                   Case{SDLK_LSHIFT, "Throttle", 1.f}, Case{SDLK_f, "Throttle", -1.f}}) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        key(c.key, true);
        frame();
        EXPECT_EQ(input.axis(c.axis), c.value);
        key(c.key, false);
        frame();
        EXPECT_EQ(input.axis(c.axis), 0.f);
    }
}

TEST_F(SdlInputTest, OppositeKeysCancelAndOtherWritersKeepTheirValue) {
    key(SDLK_LEFT, true);
    key(SDLK_RIGHT, true);
    frame();
    EXPECT_EQ(input.axis("Roll"), 0.f);
    key(SDLK_LEFT, false);
    key(SDLK_RIGHT, false);
    frame();
    // An on-screen stick writes the same axis; idle keys must not zero it every frame.
    input.setAxis("Roll", 0.4f);
    frame();
    EXPECT_EQ(input.axis("Roll"), 0.4f);
}

TEST_F(SdlInputTest, KeysPressTouchButtonsAndKeyCodes) {
    key(SDLK_SPACE, true);
    key(SDLK_g, true);
    key(SDLK_ESCAPE, true);
    frame();
    EXPECT_TRUE(input.buttonDown("Fire1"));
    EXPECT_TRUE(input.buttonDown("Gear"));
    EXPECT_TRUE(input.keyDown(KeyCode::Escape));
    EXPECT_TRUE(input.key(KeyCode::Space));
    key(SDLK_SPACE, false);
    frame();
    EXPECT_TRUE(input.buttonUp("Fire1"));
    EXPECT_TRUE(input.button("Gear"));
}

TEST_F(SdlInputTest, MouseIsThePointerInBottomLeftPixels) {
    sdl.setPixelScale({2.f, 2.f}, 1440);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 100;
    press.button.y = 20;
    sdl.handle(press);
    frame();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), Vector2(200.f, 1400.f));
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    sdl.handle(release);
    frame();
    EXPECT_TRUE(input.pointerUp());
}

TEST_F(SdlInputTest, LosingFocusReleasesEverything) {
    key(SDLK_w, true);
    key(SDLK_SPACE, true);
    frame();
    sdl.releaseAll();
    frame();
    EXPECT_EQ(input.axis("Pitch"), 0.f);
    EXPECT_FALSE(input.button("Fire1"));
    EXPECT_FALSE(input.key(KeyCode::W));
}
