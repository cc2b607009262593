/*
 * Checks that a behaviour's GUI calls end up as a list of draw commands that is rebuilt each
 * frame.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/render/Texture.h"
#include "platform/ui/Gui.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

struct Hud : Behaviour {
    TexturePtr crosshair = std::make_shared<Texture>(64, 32, "crosshair");
    bool show = true;
    void onGui(Gui& gui) override {
        if (!show) return;
        // The tint is state on the shared Gui and holds for the calls after it; it is not put back
        // here.
        gui.color = Color(1, 1, 1, 0.7f);
        gui.drawTexture(Rect(608, 344, 64, 32), crosshair);
        gui.drawTexture(Rect(0, 0, 8, 8), nullptr);  // a missing picture draws nothing
        gui.label(Rect(10, 10, 200, 30), "Time 12");
    }
};

TEST(GuiTest, CommandsAreRecordedFreshEachFrameWithTheTint) {
    Engine engine;
    engine.openEmptyScene();
    auto& hud = GameObject::create("Hud").addComponent<Hud>();
    engine.runFrames(2);

    const auto& commands = engine.gui().commands();
    // Two frames have run with three calls each, but the list holds just the last frame's two, as
    // the null texture adds none.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, GuiCommand::Kind::Texture);
    EXPECT_EQ(commands[0].rect, Rect(608, 344, 64, 32));
    EXPECT_EQ(commands[0].texture, hud.crosshair);
    EXPECT_FLOAT_EQ(commands[0].color.a, 0.7f);
    EXPECT_EQ(commands[1].kind, GuiCommand::Kind::Label);
    EXPECT_EQ(commands[1].text, "Time 12");
    EXPECT_EQ(commands[1].fontSize, 18);

    hud.show = false;
    engine.tick(1.f / 60.f);
    EXPECT_TRUE(engine.gui().commands().empty());
    // The tint is back to white although the last drawing frame left it at 0.7 alpha.
    EXPECT_EQ(engine.gui().color, Color::white());
}

} // namespace
