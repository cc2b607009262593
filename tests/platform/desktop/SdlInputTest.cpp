/*
 * Feeds hand-made SDL events to an SdlInput and checks what the InputSystem behind it then reports
 * as key codes, touch buttons, axes and pointer. Events go in through handle(), but the tests look
 * at the result only after frame() has run, as the game would see it.
 */
#include "platform/desktop/SdlInput.h"
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class SdlInputTest : public testing::Test {
protected:
    // The event starts zeroed, so its repeat field stays 0 and each call counts as a fresh press,
    // not an auto-repeat.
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

    // Declared before sdl, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    InputSystem input;
    SdlInput sdl{input};
};
} // namespace

// The input system's key map turns them into flight axes (tested with it).
TEST_F(SdlInputTest, FlightKeysArriveAsKeyCodes) {
    struct Case {
        SDL_Keycode key;
        KeyCode code;
    };
    for (Case c : {Case{SDLK_UP, KeyCode::UpArrow}, Case{SDLK_s, KeyCode::S}, Case{SDLK_LSHIFT, KeyCode::LeftShift},
                   Case{SDLK_LCTRL, KeyCode::LeftControl}, Case{SDLK_q, KeyCode::Q}}) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        key(c.key, true);
        frame();
        EXPECT_TRUE(input.key(c.code));
        key(c.key, false);
        frame();
        EXPECT_FALSE(input.key(c.code));
    }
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
    // Gear was never let go, so it is still held a frame after its press.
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
    // SDL counts y down from the top in window units: 100 * 2 = 200, and 1440 - 20 * 2 = 1400 from
    // the bottom.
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
    // No key-up events are sent, so this call alone has to clear the axis, the button and the key
    // code.
    sdl.releaseAll();
    frame();
    EXPECT_EQ(input.axis("Pitch"), 0.f);
    EXPECT_FALSE(input.button("Fire1"));
    EXPECT_FALSE(input.key(KeyCode::W));
}
