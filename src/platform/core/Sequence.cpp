/*
 * Each co_await of a Wait stores it in the awaiting coroutine's promise, and stepSequence resumes
 * that coroutine once the wait is over. Nested sequences form a chain through the child handles,
 * and only the innermost one has its wait tested.
 */
#include "platform/core/Sequence.h"

#include "platform/core/Time.h"

#include <vector>

namespace engine {

Wait nextFrame() { return {Wait::Kind::NextFrame, 0.f, {}}; }
Wait endOfFrame() { return {Wait::Kind::EndOfFrame, 0.f, {}}; }
Wait seconds(float t) { return {Wait::Kind::Seconds, t, {}}; }
Wait until(std::function<bool()> condition) { return {Wait::Kind::Until, 0.f, std::move(condition)}; }

void Sequence::WaitAwaiter::await_suspend(Handle h) {
    auto& promise = h.promise();
    promise.resumeAt = Time::timeAsDouble() + double(wait.seconds);
    promise.waitFrame = Time::frameCount();
    promise.wait = std::move(wait);
}

SequenceChildAwaiter Sequence::promise_type::await_transform(Sequence nested) { return {std::move(nested)}; }

bool SequenceChildAwaiter::await_suspend(Sequence::Handle parent) {
    // The child runs at once up to its first wait, as a started sequence does.
    child.handle().resume();
    // Returning false lets the parent continue without suspending, so a child that finishes at
    // once is never linked.
    if (child.handle().done()) return false;
    parent.promise().child = child.handle();
    return true;
}

namespace {

bool waitIsOver(Sequence::promise_type& promise, bool endOfFramePhase) {
    switch (promise.wait.kind) {
    case Wait::Kind::EndOfFrame: return endOfFramePhase;
    // A wait begun in frame 10 ends in frame 11 at the earliest, even if stepped again in frame
    // 10.
    case Wait::Kind::NextFrame: return !endOfFramePhase && Time::frameCount() > promise.waitFrame;
    case Wait::Kind::Seconds:
        // The frame test makes even seconds(0) last until the next frame.
        return !endOfFramePhase && Time::frameCount() > promise.waitFrame && Time::timeAsDouble() >= promise.resumeAt;
    case Wait::Kind::Until:
        return !endOfFramePhase && Time::frameCount() > promise.waitFrame && promise.wait.condition();
    }
    return false;
}

} // namespace

bool stepSequence(Sequence::Handle root, bool endOfFramePhase) {
    // Walk down to the frame that is actually waiting.
    std::vector<Sequence::Handle> chain{root};
    while (chain.back().promise().child) chain.push_back(chain.back().promise().child);
    if (!waitIsOver(chain.back().promise(), endOfFramePhase)) return true;
    chain.back().resume();
    // A finished child hands control straight back to its parent.
    while (chain.size() > 1 && chain.back().done()) {
        chain.pop_back();
        // Cleared before the resume, because the parent may start another child and set this link
        // again; clearing it afterwards would lose that child.
        chain.back().promise().child = nullptr;
        chain.back().resume();
    }
    return !root.done();
}

} // namespace engine
