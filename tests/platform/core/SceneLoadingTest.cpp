/*
 * Drives scene switches through a real Engine with a two-scene build list, and checks when a
 * switch takes effect, what survives it and how an unknown scene is reported. Each test loads its
 * first scene at once with loadSceneNow, then asks SceneManager for another and ticks the engine,
 * because a requested switch waits for the end of a frame.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace engine;

namespace {

struct Keeper : Behaviour {
    static Ref<Keeper> instance;
    int destroyed = 0;
    void awake() override {
        // Keep the first; later copies arriving with a scene remove themselves.
        if (instance) {
            destroy(gameObject());
            return;
        }
        instance = this;
        dontDestroyOnLoad(gameObject());
    }
};
Ref<Keeper> Keeper::instance;

// A scene's build index is its position in this list: menu is 0 and level is 1, so 2 is the first
// index out of range.
BuildSettings twoScenes() {
    return {{"menu", [] { GameObject::create("menuRoot").addComponent<Keeper>(); }},
            {"level", [] { GameObject::create("levelRoot"); }}};
}

TEST(SceneLoading, LoadSceneSwitchesAtTheEndOfTheFrameAndUnloadsTheOldScene) {
    Engine engine(twoScenes());
    engine.loadSceneNow(1);
    Ref<GameObject> levelRoot(GameObject::find("levelRoot"));
    ASSERT_TRUE(levelRoot);
    SceneManager::loadScene("menu");
    EXPECT_EQ(SceneManager::activeScene().name(), "level") << "nothing switches mid-frame";
    engine.tick(1.f / 60.f);
    EXPECT_EQ(SceneManager::activeScene().name(), "menu");
    EXPECT_EQ(SceneManager::activeScene().buildIndex(), 0);
    EXPECT_FALSE(levelRoot) << "objects of an unloaded scene read as gone";
}

TEST(SceneLoading, PersistentObjectsSurviveLoadsAndLaterCopiesGo) {
    Engine engine(twoScenes());
    engine.loadSceneNow(0);
    Ref<Keeper> first = Keeper::instance;
    ASSERT_TRUE(first);
    SceneManager::loadScene(1);
    engine.tick(1.f / 60.f);
    SceneManager::loadScene(0);
    // The first frame ends by loading the menu, whose new Keeper asks for its own destruction in
    // awake; the second leaves room for that removal to finish.
    engine.runFrames(2);
    EXPECT_EQ(Keeper::instance, first);
    EXPECT_EQ(findObjectsOfType<Keeper>().size(), 1u);
    EXPECT_EQ(&first->gameObject().scene(), &engine.persistentScene());
}

TEST(SceneLoading, AsyncLoadHoldsAtExactlyNineTenthsUntilActivationIsAllowed) {
    Engine engine(twoScenes());
    engine.loadSceneNow(0);
    engine.setSimulatedLoadSeconds(0.5f);
    auto operation = SceneManager::loadSceneAsync(1);
    operation->allowSceneActivation = false;
    float last = 0.f;
    // 120 frames are two seconds, four times the simulated load time, so by the end only the
    // withheld activation can be holding the operation back.
    for (int i = 0; i < 120; ++i) {
        engine.tick(1.f / 60.f);
        EXPECT_GE(operation->progress, last);
        last = operation->progress;
    }
    EXPECT_EQ(operation->progress, 0.9f);
    EXPECT_FALSE(operation->isDone);
    EXPECT_EQ(SceneManager::activeScene().name(), "menu");
    operation->allowSceneActivation = true;
    // One more frame is enough, since the loading itself is long over.
    engine.tick(1.f / 60.f);
    EXPECT_TRUE(operation->isDone);
    EXPECT_EQ(operation->progress, 1.f);
    EXPECT_EQ(SceneManager::activeScene().name(), "level");
}

TEST(SceneLoading, AnUnknownSceneIsReportedAndNothingSwitches) {
    Engine engine(twoScenes());
    engine.loadSceneNow(0);
    SceneManager::loadScene("nowhere");
    engine.tick(1.f / 60.f);
    EXPECT_EQ(SceneManager::activeScene().name(), "menu");
    EXPECT_TRUE(Log::contains("'nowhere' is not in the build settings"));
}

TEST(SceneLoading, AnUnknownSceneLoadedInTheBackgroundIsDoneAtOnceWithAnErrorNamingIt) {
    struct Case {
        std::function<std::shared_ptr<AsyncOperation>()> load;
        std::string named;
    };
    const Case cases[] = {
        {[] { return SceneManager::loadSceneAsync("nowhere"); }, "Scene 'nowhere' is not in the build settings"},
        {[] { return SceneManager::loadSceneAsync(2); }, "Scene with build index 2 is not in the build settings"},
        {[] { return SceneManager::loadSceneAsync(-1); }, "Scene with build index -1 is not in the build settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        Engine engine(twoScenes());
        engine.loadSceneNow(0);
        // The load is stored as a function so that it runs here, against the engine of this pass,
        // and not while the table is being built.
        auto operation = c.load();
        EXPECT_TRUE(operation->isDone);
        EXPECT_EQ(operation->error, c.named);
        EXPECT_TRUE(Log::contains(c.named));
        engine.tick(1.f / 60.f);
        EXPECT_EQ(SceneManager::activeScene().name(), "menu");
    }
}

} // namespace
