/*
 * Shows the notice about unreadable saved progress, then checks its text, that it lets clicks
 * through, and that it lasts across a scene change until its time is up.
 */
#include "content/scenes/StoreNotice.h"

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

TEST(StoreNotice, TellsWhereTheProgressWasKeptOverTheScreensThenGoes) {
    engine::Engine engine;
    engine.openEmptyScene("consent");
    content::showStoreNotice("/home/pilot/.local/share/flightgame/prefs.db.corrupt-20261225-010203");
    engine.tick(1.f / 60.f);

    const GameObject* message = GameObject::find("StoreNotice/Band/Message");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->getComponent<engine::Text>()->text,
              "Saved progress could not be read; it was kept as "
              "/home/pilot/.local/share/flightgame/prefs.db.corrupt-20261225-010203");
    EXPECT_FALSE(GameObject::find("StoreNotice/Band")->getComponent<engine::Image>()->raycastTarget)
        << "the screen below keeps its clicks";

    engine.openEmptyScene("splash");
    // Stops 1 second short of the notice's lifetime; the 1.1 seconds that follow carry it just
    // past the end, so both sides of the limit are checked.
    engine.runGameSeconds(content::noticeSeconds - 1.f);
    EXPECT_TRUE(GameObject::find("StoreNotice/Band/Message")) << "it outlives the scene change";
    engine.runGameSeconds(1.1f);
    EXPECT_FALSE(GameObject::find("StoreNotice"));
}

} // namespace
