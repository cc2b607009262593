/*
 * Drives the game one frame at a time and owns the scenes, platform services, timed calls and
 * coroutines that a frame touches. A behaviour comes in through registerBehaviour and wake, is
 * queued by notifyEnabled, and joins the frame passes in runStarts. Work that could upset a
 * running loop is marked or queued first: destroys wait for processDestroys, stopped sequences for
 * sweepSequences, and scene requests for advanceSceneLoads near the end of tick. The flags on
 * Behaviour (awoken_, enableNotified_, started_, inFramePasses_) are the shared state that keeps
 * these steps in order.
 */
#include "platform/core/Engine.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneChanges.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Gui.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(BuildSettings buildSettings)
    : gui_(std::make_unique<Gui>()),
      buildSettings_(std::move(buildSettings)),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      activeScene_(std::make_unique<Scene>("empty", -1)) {
    assert(!currentEngine && "one engine at a time");
    currentEngine = this;
    Time::reset();
}

// currentEngine stays set until the last line, because onDisable and onDestroy run in here and may
// call Engine::current().
Engine::~Engine() {
    unloadScene(*activeScene_);
    unloadScene(*persistentScene_);
    // The handles do not own their coroutine frames, so whatever the unloads did not sweep is
    // destroyed by hand.
    for (auto& running : sequences_) running.root.destroy();
    sequences_.clear();
    activeScene_.reset();
    persistentScene_.reset();
    systemOrder_.clear();
    systems_.clear();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    assert(currentEngine && "no engine is running");
    return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

size_t Engine::nextSystemSlot() {
    // The counter outlives any one engine. A system type keeps its slot for the whole run, so a
    // later engine's systems_ can have empty slots until system() fills them.
    static size_t next = 0;
    return next++;
}

std::vector<Scene*> Engine::loadedScenes() const { return {activeScene_.get(), persistentScene_.get()}; }

// ---- the frame ----

template <class Call>
void Engine::forEachLiveBehaviour(BehaviourHook hook, Call call) {
    // Index loop: hooks may add behaviours, which wait for their start.
    const HookList& list = hookLists_[size_t(hook)];
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour& b = list[i];
        // The flag is read just before the call, so a behaviour that an earlier hook in this pass
        // disabled is skipped.
        if (b.inFramePasses_) call(b);
    }
}

void Engine::tick(float realSeconds) {
    Time::beginFrame(realSeconds);
    PlayerPrefs::reloadIfChangedElsewhere();
    forEachSystem([](EngineSystem& s) { s.beginFrame(); });
    forEachSystem([](EngineSystem& s) { s.processInput(); });
    runFixedSteps();
    // Starts come after the fixed steps and before update, so a new behaviour can get its first
    // update in this frame but no fixedUpdate until a later one.
    runStarts();
    forEachLiveBehaviour(BehaviourHook::Update, [](Behaviour& b) { b.update(); });
    runSequences(false);
    runInvokes();
    // Objects whose delay ran out are only marked here. Their behaviours can still get lateUpdate
    // and onGui before processDestroys removes them below.
    runDelayedDestroys();
    forEachLiveBehaviour(BehaviourHook::LateUpdate, [](Behaviour& b) { b.lateUpdate(); });
    forEachSystem([](EngineSystem& s) { s.render(); });
    gui_->beginFrame();
    forEachLiveBehaviour(BehaviourHook::OnGui, [this](Behaviour& b) { b.onGui(*gui_); });
    forEachSystem([](EngineSystem& s) { s.present(); });
    runSequences(true);
    processDestroys();
    advanceSceneLoads();
    forEachSystem([](EngineSystem& s) { s.endFrame(); });
}

void Engine::runFrames(int count, float frameSeconds) {
    for (int i = 0; i < count && !quitRequested_; ++i) tick(frameSeconds);
}

void Engine::runGameSeconds(float seconds, float frameSeconds, int maxFrames) {
    // The tolerance of 1e-6 spares an extra frame when the clock lands a hair short of the end. If
    // the game clock stands still, maxFrames ends the loop.
    double end = Time::timeAsDouble() + double(seconds);
    for (int i = 0; i < maxFrames && !quitRequested_ && Time::timeAsDouble() < end - 1e-6; ++i) tick(frameSeconds);
}

void Engine::runFixedSteps() {
    // The fixed clock catches up with the game clock in whole steps.
    while (Time::fixedTime() + Time::fixedDeltaTime() <= Time::timeAsDouble() + 1e-6) {
        // With a fixed step of 0.02 and a game clock at 0.05, steps run to 0.02 and 0.04; a third
        // would reach 0.06, so the remaining 0.01 carries over to the next frame. The loop ends
        // only if the fixed clock advances within this begin/end pair.
        Time::beginFixedStep();
        forEachLiveBehaviour(BehaviourHook::FixedUpdate, [](Behaviour& b) { b.fixedUpdate(); });
        forEachSystem([](EngineSystem& s) { s.fixedStep(Time::fixedDeltaTime()); });
        Time::endFixedStep();
    }
}

void Engine::runStarts() {
    std::vector<Ref<Behaviour>> due;
    // Swapped out first, so a behaviour enabled from inside a start goes to the next frame's list.
    // One that was disabled and enabled again before starting is listed twice, and the started_
    // test drops the second entry.
    due.swap(pendingStarts_);
    for (auto& ref : due) {
        Behaviour* b = ref.get();
        if (!b || b->started_) continue;
        // Disabled before its first frame: start waits for the next enable.
        if (!b->enableNotified_) continue;
        // Both flags are set before the call: if start disables its own behaviour, notifyDisabled
        // clears inFramePasses_ and it stays cleared.
        b->started_ = true;
        b->inFramePasses_ = true;
        b->start();
    }
}

// ---- behaviours and their hooks ----

void Engine::registerBehaviour(Behaviour& behaviour) {
    for (size_t hook = 0; hook < hookCount; ++hook) {
        if (!(behaviour.overriddenHooks_ & bitOf(BehaviourHook(hook)))) continue;
        // The count covers every hook, but lists exist just for the first frameHookCount of them,
        // so the frame hooks must keep the lowest values in BehaviourHook.
        ++addedWith_[hook];
        if (hook < frameHookCount) hookLists_[hook].add(behaviour);
    }
    if (constructing()) {
        // Set before GameObject::attach calls wake, which then turns the behaviour away until
        // endConstruction takes it from the queue.
        behaviour.constructing_ = true;
        constructionQueue_.emplace_back(behaviour);
    }
}

void Engine::unregisterBehaviour(Behaviour& behaviour) {
    for (HookList& list : hookLists_) list.remove(behaviour);
}

void Engine::compactBehaviours() {
    for (HookList& list : hookLists_) list.compact();
}

void Engine::wake(Behaviour& b) {
    if (b.constructing_ || b.awoken_ || !b.gameObject().activeInHierarchy()) return;
    // Set before the call, so that awake cannot run a second time if it leads back here, for
    // example by switching its object off and on.
    b.awoken_ = true;
    b.awake();
    // Both conditions are read again because awake may have disabled the behaviour or its object.
    // It then gets no onEnable until something enables it.
    if (b.enabled_ && b.gameObject().activeInHierarchy()) notifyEnabled(b);
}

void Engine::notifyEnabled(Behaviour& b) {
    // enableNotified_ pairs the hooks: a second onEnable needs an onDisable in between, however
    // many callers report the same change.
    if (b.constructing_ || b.enableNotified_ || !b.awoken_) return;
    b.enableNotified_ = true;
    // A behaviour that has already started rejoins the passes at once; a new one waits in
    // pendingStarts_ for runStarts.
    b.inFramePasses_ = b.started_;
    if (!b.started_) pendingStarts_.emplace_back(b);
    b.onEnable();
}

void Engine::notifyDisabled(Behaviour& b) {
    if (!b.enableNotified_) return;
    b.enableNotified_ = false;
    b.inFramePasses_ = false;
    b.onDisable();
}

void Engine::endConstruction() {
    assert(constructionDepth_ > 0);
    // Constructions nest, and only the outermost end releases the queue: a depth of 2 drops to 1
    // and returns here.
    if (--constructionDepth_ > 0) return;
    std::vector<Ref<Behaviour>> built;
    built.swap(constructionQueue_);
    // The marks are cleared for the whole batch before the first awake, so an awake that activates
    // another new object can wake it right there. That object's own turn below then finds awoken_
    // set and does nothing.
    for (auto& ref : built)
        if (Behaviour* b = ref.get()) b->constructing_ = false;
    for (auto& ref : built)
        if (Behaviour* b = ref.get()) wake(*b);
}

// ---- named calls ----

void Engine::addInvoke(Behaviour& owner, MethodKey key, std::function<void()> call, float delay, float rate) {
    // A negative delay counts as 0, which makes the call due at the current game time. Made during
    // update, it still runs in this frame's runInvokes.
    invocations_.push_back({Ref<Behaviour>(owner), &owner, key, std::move(call),
                            Time::timeAsDouble() + double(std::max(0.f, delay)), rate});
}

void Engine::cancelInvokes(const Behaviour& owner, const MethodKey* key) {
    // Entries are marked rather than erased, since runInvokes may be walking the vector by index.
    // A null key matches all of the owner's calls.
    for (auto& inv : invocations_)
        if (inv.ownerAddress == &owner && (!key || inv.key == *key)) inv.cancelled = true;
}

bool Engine::hasInvokes(const Behaviour& owner, const MethodKey* key) const {
    // The test of inv.owner rules out entries whose owner is gone, as a newer behaviour could have
    // been given the same address.
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& inv) {
        return !inv.cancelled && inv.ownerAddress == &owner && inv.owner && (!key || inv.key == *key);
    });
}

void Engine::runInvokes() {
    double now = Time::timeAsDouble();
    for (size_t i = 0; i < invocations_.size(); ++i) {
        if (invocations_[i].cancelled || !invocations_[i].owner || invocations_[i].due > now) continue;
        // The call may add invocations; copy what we need before it runs.
        auto call = invocations_[i].call;
        if (invocations_[i].rate < 0.f) {
            // Retired before it runs, so the call can add itself again and hasInvokes no longer
            // counts this entry.
            invocations_[i].cancelled = true;
        } else {
            // The next time counts from the due time, not from now, so late frames cause no drift:
            // due 1.0 at rate 0.5 gives 1.5 even if the clock reads 1.1. A rate of 0 becomes
            // 0.0001, and an entry runs at most once in a pass.
            invocations_[i].due += double(std::max(invocations_[i].rate, 1e-4f));
        }
        call();
    }
    std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled || !inv.owner; });
}

// ---- sequences ----

uint64_t Engine::startSequence(Behaviour& owner, Sequence sequence) {
    Sequence::Handle root = sequence.release();
    // Ids begin at 1, so 0 tells the caller that no sequence was started.
    if (!root) return 0;
    uint64_t id = nextSequenceId_++;
    // Runs at once up to its first wait, in the caller's frame.
    root.resume();
    if (root.done()) {
        root.destroy();
        return id;
    }
    sequences_.push_back({Ref<Behaviour>(owner), &owner, root, id});
    return id;
}

// A null id stops all of the owner's sequences. Their coroutine frames live on until the next
// sweepSequences.
void Engine::stopSequences(const Behaviour& owner, const uint64_t* id) {
    // Only marked here: a sequence may stop itself while it runs.
    for (auto& running : sequences_)
        if (running.ownerAddress == &owner && (!id || running.id == *id)) running.cancelled = true;
}

void Engine::runSequences(bool endOfFramePhase) {
    for (size_t i = 0; i < sequences_.size(); ++i) {
        RunningSequence& running = sequences_[i];
        if (running.cancelled) continue;
        Behaviour* owner = running.owner.get();
        // An inactive object ends its sequences for good instead of pausing them. Disabling just
        // the behaviour does not, as enabled_ plays no part here.
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            running.cancelled = true;
            continue;
        }
        // The handle is copied because running may dangle once the step appends to the vector.
        Sequence::Handle root = running.root;
        bool alive = stepSequence(root, endOfFramePhase);
        // The vector may have grown while the sequence ran.
        if (!alive) sequences_[i].cancelled = true;
    }
    sweepSequences();
}

void Engine::sweepSequences() {
    std::erase_if(sequences_, [](RunningSequence& running) {
        if (!running.cancelled) return false;
        running.root.destroy();
        return true;
    });
}

// ---- destruction ----

void Engine::scheduleDestroy(Object& object, float delay) {
    if (delay > 0.f) {
        delayedDestroys_.push_back({object.handle(), Time::timeAsDouble() + double(delay)});
        return;
    }
    if (object.destroyPending_) return;
    // From here on, lookups such as getComponent and GameObject::find skip the object, though it
    // stays alive until processDestroys. The flag also makes repeated requests harmless.
    object.destroyPending_ = true;
    SceneChanges::note();
    pendingDestroys_.emplace_back(object);
}

void Engine::runDelayedDestroys() {
    double now = Time::timeAsDouble();
    std::vector<Object*> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        // The handle outlives its object, so a target destroyed earlier by other means shows up as
        // null and its entry is dropped.
        if (!d.target->object) return true;
        if (d.due > now) return false;
        due.push_back(d.target->object);
        return true;
    });
    // The raw pointers hold through this loop because scheduling only marks and queues; nothing is
    // deleted yet.
    for (Object* object : due) scheduleDestroy(*object, 0.f);
}

void Engine::processDestroys() {
    // onDestroy may destroy more; keep going until nothing is left.
    while (!pendingDestroys_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroys_);
        // A reference comes back null when its object already went with another in the batch, such
        // as a child with its parent.
        for (auto& ref : batch)
            if (Object* object = ref.get()) destroyNow(*object);
    }
    sweepSequences();
    compactBehaviours();
}

void Engine::destroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        destroyGameObjectNow(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        destroyComponentNow(*component);
    }
}

// Cancelling comes last so that it also catches calls and sequences which onDisable or onDestroy
// have just added. A behaviour that never had awake gets no onDestroy.
void Engine::retireBehaviour(Behaviour& b) {
    notifyDisabled(b);
    if (b.awoken_) b.onDestroy();
    cancelInvokes(b, nullptr);
    stopSequences(b, nullptr);
}

void Engine::destroyGameObjectNow(GameObject& object) {
    // Children go first, then the object itself.
    while (object.transform().childCount() > 0)
        destroyGameObjectNow(object.transform().getChild(object.transform().childCount() - 1).gameObject());
    // The behaviours' hooks run before the first onDestroying, while the object's components are
    // all still in place.
    for (size_t i = 0; i < object.components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(object.components_[i].get())) retireBehaviour(*b);
    for (size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->onDestroying();
    // Leaving the parent's child list is what lets the parent's loop above come to an end.
    object.transform().detachFromParent();
    object.scene().take(object);  // the returned owner deletes it here
}

void Engine::destroyComponentNow(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) retireBehaviour(*b);
    component.onDestroying();
    component.gameObject().removeComponent(&component);
}

// ---- scenes ----

void Engine::unloadScene(Scene& scene) {
    // Index loops: onDisable and onDestroy may still create objects.
    for (size_t i = 0; i < scene.objects_.size(); ++i)
        for (size_t c = 0; c < scene.objects_[i]->components_.size(); ++c)
            if (auto* b = dynamic_cast<Behaviour*>(scene.objects_[i]->components_[c].get())) retireBehaviour(*b);
    // Deletion begins after the hooks of the whole scene have run, so an onDestroy can still reach
    // other objects. Objects go from the back of the list.
    while (!scene.objects_.empty()) {
        // Detach first so no object's destructor reaches a parent already gone.
        GameObject& last = *scene.objects_.back();
        last.transform().detachFromParent();
        // Walks a copy, because detaching changes the child list being read.
        for (Transform* child : std::vector<Transform*>(last.transform().children())) child->detachFromParent();
        SceneChanges::note();
        scene.objects_.pop_back();
    }
    sweepSequences();
    compactBehaviours();
}

void Engine::switchToScene(int buildIndex) {
    const SceneEntry& entry = buildSettings_.at(size_t(buildIndex));
    // The old scene stays active while its hooks run, and the persistent scene is left alone.
    unloadScene(*activeScene_);
    activeScene_ = std::make_unique<Scene>(entry.name, buildIndex);
    // Holds back awake until build has placed the whole scene, so an awake can find objects that
    // were built after its own.
    beginConstruction();
    if (entry.build) entry.build();
    endConstruction();
}

void Engine::loadSceneNow(int buildIndex) {
    // Earlier requests are dropped, or the next tick would replace the scene loaded here.
    pendingSceneLoad_ = -1;
    asyncLoad_.reset();
    switchToScene(buildIndex);
}

Scene& Engine::openEmptyScene(std::string name) {
    unloadScene(*activeScene_);
    activeScene_ = std::make_unique<Scene>(std::move(name), -1);
    return *activeScene_;
}

void Engine::requestSceneLoad(int buildIndex) {
    if (buildIndex < 0 || size_t(buildIndex) >= buildSettings_.size()) {
        Log::error("Scene with build index " + std::to_string(buildIndex) + " is not in the build settings");
        return;
    }
    // Only the index is kept, so the last request in a frame wins.
    pendingSceneLoad_ = buildIndex;
}

std::shared_ptr<AsyncOperation> Engine::requestSceneLoadAsync(int buildIndex) {
    if (buildIndex < 0 || size_t(buildIndex) >= buildSettings_.size()) {
        std::string error = "Scene with build index " + std::to_string(buildIndex) + " is not in the build settings";
        Log::error(error);
        return AsyncOperation::failedWith(error);
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->buildIndex = buildIndex;
    asyncLoad_ = operation;
    return operation;
}

void Engine::advanceSceneLoads() {
    if (pendingSceneLoad_ >= 0) {
        int index = pendingSceneLoad_;
        // Cleared before the switch, so that a load requested by an awake in the new scene is kept
        // for the next frame.
        pendingSceneLoad_ = -1;
        asyncLoad_.reset();
        switchToScene(index);
        return;
    }
    if (!asyncLoad_) return;
    AsyncOperation& op = *asyncLoad_;
    // With 0.5 seconds to simulate and a real frame of 0.05, the step is 0.9 * 0.05 / 0.5 = 0.09,
    // or about ten frames to 0.9. A setting of 0 or less gets there in one.
    float step = simulatedLoadSeconds_ > 0.f ? 0.9f * Time::unscaledDeltaTime() / simulatedLoadSeconds_ : 0.9f;
    op.progress = std::min(0.9f, op.progress + step);
    if (op.progress < 0.9f || !op.allowSceneActivation) return;
    // Taking the operation out first leaves asyncLoad_ free for a request made during the switch,
    // and keeps this one alive until it is marked done.
    auto finished = std::move(asyncLoad_);
    switchToScene(finished->buildIndex);
    finished->progress = 1.f;
    finished->isDone = true;
}

void Engine::moveToPersistentScene(GameObject& root) {
    if (&root.scene() == persistentScene_.get()) return;
    // The whole subtree moves with its root.
    std::vector<GameObject*> subtree{&root};
    // The list grows while it is walked, which gathers children level by level before any object
    // changes scene.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    for (GameObject* object : subtree) persistentScene_->add(object->scene().take(*object));
}

} // namespace engine
