#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/BehaviourHook.h"
#include "platform/core/HookList.h"
#include "platform/core/MethodKey.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Sequence.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Gui;

// The frame loop and the owner of every loaded scene. One engine exists at a
// time; it becomes current when constructed.
class Engine {
public:
    explicit Engine(BuildSettings buildSettings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    // One frame of realSeconds: input, fixed steps, start, update, sequences and
    // named calls, lateUpdate, render and onGui, end-of-frame sequences,
    // destruction, then a pending scene switch.
    void tick(float realSeconds);
    void runFrames(int count, float frameSeconds = 1.f / 60.f);
    // Runs frames until the game clock has advanced by seconds (or maxFrames ran).
    void runGameSeconds(float seconds, float frameSeconds = 1.f / 60.f, int maxFrames = 1000000);

    const BuildSettings& buildSettings() const { return buildSettings_; }
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    std::vector<Scene*> loadedScenes() const;
    // Loads a scene of the build at once (program start, tests).
    void loadSceneNow(int buildIndex);
    // Replaces the active scene with an empty one (tests build their own objects).
    Scene& openEmptyScene(std::string name = "test");
    void requestSceneLoad(int buildIndex);
    std::shared_ptr<AsyncOperation> requestSceneLoadAsync(int buildIndex);
    // How long a background load takes to reach 0.9, in real seconds.
    void setSimulatedLoadSeconds(float seconds) { simulatedLoadSeconds_ = seconds; }
    void moveToPersistentScene(GameObject& root);

    // Hooks of behaviours created inside a construction wait until it ends, so a
    // builder can set every field before awake runs.
    void beginConstruction() { ++constructionDepth_; }
    void endConstruction();
    bool constructing() const { return constructionDepth_ > 0; }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    Gui& gui() { return *gui_; }

    // A platform service, made on first use and driven by every later frame.
    template <class T> T& system() {
        size_t slot = systemSlot<T>();
        if (slot >= systems_.size()) systems_.resize(slot + 1);
        if (!systems_[slot]) {
            systems_[slot] = std::make_unique<T>();
            systemOrder_.push_back(systems_[slot].get());
        }
        return static_cast<T&>(*systems_[slot]);
    }
    template <class T> bool hasSystem() const {
        size_t slot = systemSlot<T>();
        return slot < systems_.size() && systems_[slot];
    }

    // Called by the object model.
    void registerBehaviour(Behaviour& behaviour);
    void unregisterBehaviour(Behaviour& behaviour);
    // How many behaviours overriding the hook were ever added: a cache of who listens is
    // stale once this moves.
    uint32_t addedWith(BehaviourHook hook) const { return addedWith_[size_t(hook)]; }
    void scheduleDestroy(Object& object, float delay);
    void wake(Behaviour& behaviour);
    void notifyEnabled(Behaviour& behaviour);
    void notifyDisabled(Behaviour& behaviour);
    void addInvoke(Behaviour& owner, MethodKey key, std::function<void()> call, float delay, float rate);
    void cancelInvokes(const Behaviour& owner, const MethodKey* key);
    bool hasInvokes(const Behaviour& owner, const MethodKey* key) const;
    uint64_t startSequence(Behaviour& owner, Sequence sequence);
    void stopSequences(const Behaviour& owner, const uint64_t* id);

private:
    struct Invocation {
        Ref<Behaviour> owner;
        const Behaviour* ownerAddress;
        MethodKey key;
        std::function<void()> call;
        double due;
        float rate;  // below 0: once
        bool cancelled = false;
    };
    struct RunningSequence {
        Ref<Behaviour> owner;
        const Behaviour* ownerAddress;
        Sequence::Handle root;
        uint64_t id;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        std::shared_ptr<ObjectHandle> target;
        double due;
    };

    static size_t nextSystemSlot();
    template <class T> static size_t systemSlot() {
        static const size_t slot = nextSystemSlot();
        return slot;
    }
    template <class Hook> void forEachSystem(Hook hook) {
        for (size_t i = 0; i < systemOrder_.size(); ++i) hook(*systemOrder_[i]);
    }
    template <class Call> void forEachLiveBehaviour(BehaviourHook hook, Call call);

    void runFixedSteps();
    void runStarts();
    void runInvokes();
    void runSequences(bool endOfFramePhase);
    void sweepSequences();
    void runDelayedDestroys();
    void processDestroys();
    void destroyNow(Object& object);
    void destroyGameObjectNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void retireBehaviour(Behaviour& behaviour);
    void compactBehaviours();
    void advanceSceneLoads();
    void switchToScene(int buildIndex);
    void unloadScene(Scene& scene);

    // Systems go last, after every component that may still talk to them.
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemOrder_;
    std::unique_ptr<Gui> gui_;

    BuildSettings buildSettings_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;

    std::array<HookList, frameHookCount> hookLists_{HookList(BehaviourHook::FixedUpdate), HookList(BehaviourHook::Update),
                                                    HookList(BehaviourHook::LateUpdate), HookList(BehaviourHook::OnGui)};
    std::array<uint32_t, hookCount> addedWith_{};
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<Behaviour>> constructionQueue_;
    int constructionDepth_ = 0;

    std::vector<Invocation> invocations_;
    std::vector<RunningSequence> sequences_;
    uint64_t nextSequenceId_ = 1;
    std::vector<Ref<Object>> pendingDestroys_;
    std::vector<DelayedDestroy> delayedDestroys_;

    int pendingSceneLoad_ = -1;
    std::shared_ptr<AsyncOperation> asyncLoad_;
    float simulatedLoadSeconds_ = 0.5f;
    bool quitRequested_ = false;
};

} // namespace engine
