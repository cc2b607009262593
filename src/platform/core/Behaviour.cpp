/*
 * Passes a behaviour's timed calls, coroutines and enable changes to the current engine, with the
 * behaviour itself as the key they are kept under.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"

namespace engine {

Behaviour::~Behaviour() {
    // The engine may already be gone when the last behaviours are destroyed.
    if (Engine::exists()) Engine::current().unregisterBehaviour(*this);
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object the flag changes but no hook is notified.
    if (!gameObject().activeInHierarchy()) return;
    Engine& engine = Engine::current();
    if (enabled) {
        engine.wake(*this);
        engine.notifyEnabled(*this);
    } else {
        engine.notifyDisabled(*this);
    }
}

// Answers from the onEnable and onDisable pairing, not from enabled_, so it stays false until
// onEnable has run.
bool Behaviour::isActiveAndEnabled() const { return enableNotified_; }

void Behaviour::scheduleInvoke(MethodKey key, std::function<void()> call, float delay, float rate) {
    Engine::current().addInvoke(*this, key, std::move(call), delay, rate);
}

void Behaviour::cancelInvokes(const MethodKey* key) { Engine::current().cancelInvokes(*this, key); }

bool Behaviour::hasInvokes(const MethodKey* key) const { return Engine::current().hasInvokes(*this, key); }

SequenceId Behaviour::startCoroutine(Sequence sequence) {
    return Engine::current().startSequence(*this, std::move(sequence));
}

// Passing an id stops one sequence; the null below stops them all.
void Behaviour::stopCoroutine(SequenceId id) { Engine::current().stopSequences(*this, &id); }

void Behaviour::stopAllCoroutines() { Engine::current().stopSequences(*this, nullptr); }

} // namespace engine
