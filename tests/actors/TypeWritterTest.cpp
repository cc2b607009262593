/*
 * Checks how TypeWritter types a level's objective into a label and then reveals the OK button.
 * build() wires up the component, and the tests advance game time and compare the label's text at
 * chosen moments. The first character appears in the first tick, later ones follow 40 ms apart,
 * and completion comes one further wait after the last character.
 */
#include "actors/TypeWritter.h"

#include "mission/PlayerPositionManager.h"
#include "game/gameEmpire.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

class Briefing : public testing::Test {
protected:
    void SetUp() override { engine.openEmptyScene("level"); }

    TypeWritter& build(int level, std::vector<std::string> objectives) {
        auto levels = std::make_shared<gameEmpire>();
        levels->levelObjectives = std::move(objectives);
        PlayerPositionManager::currentLevel = level;
        // Between beginConstruction and endConstruction the component does not wake yet, so it
        // starts with its objectives, label and button already assigned. The button is switched
        // off here so that finding it active later proves the typing turned it on.
        engine.beginConstruction();
        auto& writer = GameObject::create("objective").addComponent<TypeWritter>();
        writer.sriptableObj = levels;
        writer._TextLabel = &GameObject::create("label").addComponent<Text>();
        auto& ok = GameObject::create("OK");
        ok.setActive(false);
        writer.OkButon = &ok;
        engine.endConstruction();
        return writer;
    }
    Engine engine;
    // Eight of these 5 ms frames make up one 40 ms character wait.
    static constexpr float frame = 0.005f;
};

TEST_F(Briefing, TypesTheLevelsObjectiveACharacterEachFortyMillisecondsThenShowsOk) {
    auto& writer = build(1, {"first", "Fly"});
    writer._TextLabel->text = ">";
    engine.tick(0.f);
    EXPECT_EQ(writer.MyText, "Fly");
    EXPECT_EQ(writer._TextLabel->text, ">F") << "appends to what the label shows";
    // The checks sit halfway between steps, clear of rounding: at 0.06 s the character due at 0.04
    // s is there, at 0.10 s the one due at 0.08 s, and at 0.14 s the end due at 0.12 s.
    engine.runGameSeconds(0.06f, frame);
    EXPECT_EQ(writer._TextLabel->text, ">Fl");
    engine.runGameSeconds(0.04f, frame);
    EXPECT_EQ(writer._TextLabel->text, ">Fly");
    EXPECT_FALSE(writer.TypingCompleted);
    engine.runGameSeconds(0.04f, frame);
    EXPECT_TRUE(writer.TypingCompleted);
    EXPECT_TRUE(writer.OkButon->activeSelf());
}

TEST_F(Briefing, ACharacterOfSeveralBytesIsTypedWholeInOneStep) {
    // Six bytes but three characters, of 2, 1 and 3 bytes. Typing by bytes would leave broken
    // UTF-8 in the label and finish later than 0.14 s.
    auto& writer = build(0, {"\xC3\xA9t\xE2\x80\x99"});  // "é", "t", a right quote
    engine.tick(0.f);
    EXPECT_EQ(writer._TextLabel->text, "\xC3\xA9");
    engine.runGameSeconds(0.06f, frame);
    EXPECT_EQ(writer._TextLabel->text, "\xC3\xA9t");
    engine.runGameSeconds(0.04f, frame);
    EXPECT_EQ(writer._TextLabel->text, "\xC3\xA9t\xE2\x80\x99");
    engine.runGameSeconds(0.04f, frame);
    EXPECT_TRUE(writer.TypingCompleted) << "three characters end after three waits";
}

TEST_F(Briefing, ALabelChangedMidwayReceivesTheRestAndAFrozenClockHoldsTyping) {
    auto& writer = build(0, {"abcd"});
    engine.tick(0.f);
    engine.runGameSeconds(0.05f, frame);
    auto& other = GameObject::create("hint").addComponent<Text>();
    Text* first = writer._TextLabel.get();
    // By 0.05 s "a" and "b" are in the first label. The label is looked up again at each step, so
    // "c" and "d" go to the new one.
    writer._TextLabel = &other;
    Time::setTimeScale(0.f);
    engine.runFrames(30);
    EXPECT_EQ(other.text, "");
    Time::setTimeScale(1.f);
    engine.runGameSeconds(0.2f, frame);
    EXPECT_EQ(first->text, "ab");
    EXPECT_EQ(other.text, "cd");
}

TEST_F(Briefing, NothingToTypeShowsOkAtOnce) {
    const struct {
        int level;
        std::vector<std::string> objectives;
    } cases[] = {{0, {""}}, {3, {"only one"}}, {-1, {"x"}}};
    for (const auto& c : cases) {
        // A fresh scene drops the previous case's objects.
        engine.openEmptyScene("level");
        auto& writer = build(c.level, c.objectives);
        engine.tick(0.f);
        EXPECT_EQ(writer.MyText, "") << c.level;
        EXPECT_EQ(writer._TextLabel->text, "");
        EXPECT_TRUE(writer.TypingCompleted);
        EXPECT_TRUE(writer.OkButon->activeSelf());
    }
}

} // namespace
