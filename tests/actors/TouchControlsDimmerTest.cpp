/*
 * Drives TouchControlsDimmer through fake input, one 60 Hz frame at a time, and reads the scale
 * and alpha it leaves on a control. The last device used decides the look, so the state has to
 * survive frames without input.
 */
#include "ActorScene.h"

#include "actors/TouchControlsDimmer.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

using TouchControlsDimmerTest = ActorScene;

TEST_F(TouchControlsDimmerTest, KeysOrAControllerShrinkAndFadeTheControlsAndTheMouseBringsThemBack) {
    auto& fire = GameObject::create("fire");
    auto& rect = fire.addComponent<RectTransform>();
    auto& group = fire.addComponent<CanvasGroup>();
    GameObject::create("dimmer").addComponent<TouchControlsDimmer>().controls = {fire};
    auto& input = engine.system<InputSystem>();
    auto frame = [&] { engine.tick(1.f / 60.f); };

    frame();
    EXPECT_FLOAT_EQ(rect.localScale, 1.f);  // a flight starts with the controls in full
    input.setKey(KeyCode::W, true);
    frame();
    // Dimmed means scale 0.6 and alpha 0.3; both return to 1 when the pointer moves.
    EXPECT_FLOAT_EQ(rect.localScale, 0.6f);
    EXPECT_FLOAT_EQ(group.alpha, 0.3f);
    input.setKey(KeyCode::W, false);
    frame();
    EXPECT_FLOAT_EQ(rect.localScale, 0.6f);  // letting go is still flying on the keys

    input.setPointer({300.f, 200.f}, false);
    frame();
    EXPECT_FLOAT_EQ(rect.localScale, 1.f);
    EXPECT_FLOAT_EQ(group.alpha, 1.f);
    input.noteControllerUsed();
    frame();
    EXPECT_FLOAT_EQ(rect.localScale, 0.6f);
    // Dimming follows the input alone and stores no "Controls" preference.
    EXPECT_FALSE(PlayerPrefs::hasKey("Controls"));
}

} // namespace
