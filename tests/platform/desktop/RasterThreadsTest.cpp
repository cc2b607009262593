/*
 * Starts named threads, lets RasterThreads spread those matching a prefix over the allowed cores,
 * and reads each affinity mask back. The threads stay parked on a shared future so that they exist
 * while they are examined.
 */
#include "platform/desktop/RasterThreads.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

std::vector<int> coresOf(pid_t thread) {
    // A thread id of 0 means the calling thread.
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(thread, sizeof set, &set);
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &set)) cores.push_back(core);
    return cores;
}

// A named thread that waits until the test ends.
struct NamedThread {
    std::promise<pid_t> id;
    std::shared_future<void> done;
    std::thread thread;
    pid_t tid = 0;

    NamedThread(const std::string& name, std::shared_future<void> finished) : done(std::move(finished)) {
        // The lambda keeps this, so the object must not move; the pool therefore holds it by
        // pointer.
        thread = std::thread([this, name] {
            // The name is set before the id is published, so a constructed NamedThread can already
            // be found by name.
            pthread_setname_np(pthread_self(), name.c_str());
            id.set_value(gettid());
            done.wait();
        });
        tid = id.get_future().get();
    }
    ~NamedThread() { thread.join(); }
};

} // namespace

TEST(RasterThreads, GivesEachNamedThreadTheNextAllowedCoreInTurnAndLeavesOthersFree) {
    const std::vector<int> allowed = coresOf(0);
    if (allowed.size() < 2) GTEST_SKIP() << "one core leaves nothing to spread";
    std::promise<void> finish;
    std::shared_future<void> finished = finish.get_future().share();
    std::vector<std::unique_ptr<NamedThread>> pool;
    // One more than the cores, so the first core takes a second thread.
    for (size_t i = 0; i <= allowed.size(); ++i)
        pool.push_back(std::make_unique<NamedThread>("testraster-" + std::to_string(i), finished));
    NamedThread other("testother", finished);

    EXPECT_EQ(RasterThreads::spreadOverCores("testraster-"), int(pool.size()));
    // With four allowed cores there are five threads, and thread 4 returns to the first core.
    for (size_t i = 0; i < pool.size(); ++i)
        EXPECT_EQ(coresOf(pool[i]->tid), std::vector<int>{allowed[i % allowed.size()]}) << "thread " << i;
    EXPECT_EQ(coresOf(other.tid), allowed);
    EXPECT_EQ(coresOf(0), allowed) << "the calling thread keeps every core";
    // The destructors join their threads, so without this they would wait for good.
    finish.set_value();
}
