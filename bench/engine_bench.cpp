#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr float frameSeconds = 1.f / 60.f;

// The least a game behaviour does each frame: something the compiler must keep.
class CountingBehaviour : public engine::Behaviour {
public:
    void fixedUpdate() override { ++fixedUpdates; }
    void update() override { ++updates; }
    void lateUpdate() override { ++lateUpdates; }

    std::uint64_t fixedUpdates = 0;
    std::uint64_t updates = 0;
    std::uint64_t lateUpdates = 0;
};

// One object per behaviour, started, with exactly one fixed step per frame.
class Crowd {
public:
    explicit Crowd(int count) {
        engine.openEmptyScene("bench");
        engine::Time::setFixedDeltaTime(frameSeconds);
        for (int i = 0; i < count; ++i)
            behaviours.push_back(&engine::GameObject::create("Counter").addComponent<CountingBehaviour>());
        engine.runFrames(1, frameSeconds);
    }

    std::uint64_t fixedUpdates() const {
        std::uint64_t total = 0;
        for (const CountingBehaviour* b : behaviours) total += b->fixedUpdates;
        return total;
    }

    engine::Engine engine;
    std::vector<CountingBehaviour*> behaviours;
};

// Seconds per behaviour per frame, shown with an SI prefix (15n = 15 ns).
void reportPerBehaviour(benchmark::State& state, const Crowd& crowd, std::uint64_t fixedUpdatesBefore) {
    const double count = double(crowd.behaviours.size());
    state.counters["per_behaviour"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // 1 when the fixed steps kept pace with the frames, so both sides do the same calls.
    state.counters["fixed_per_frame"] = benchmark::Counter(
        double(crowd.fixedUpdates() - fixedUpdatesBefore) / count, benchmark::Counter::kAvgIterations);
}

void BM_EngineTick(benchmark::State& state) {
    Crowd crowd(int(state.range(0)));
    const std::uint64_t fixedBefore = crowd.fixedUpdates();
    for (auto _ : state) crowd.engine.tick(frameSeconds);
    reportPerBehaviour(state, crowd, fixedBefore);
}

// The floor: the same objects and the same three virtual calls, nothing around them.
// The engine's calls are real indirect calls, so the floor's must not be guessed
// and inlined by the compiler either (bench/CMakeLists.txt turns that off for GCC).
void BM_PlainVirtualLoop(benchmark::State& state) {
    Crowd crowd(int(state.range(0)));
    const std::uint64_t fixedBefore = crowd.fixedUpdates();
    for (auto _ : state) {
        for (engine::Behaviour* b : crowd.behaviours) {
            b->fixedUpdate();
            b->update();
            b->lateUpdate();
        }
        benchmark::ClobberMemory();
    }
    reportPerBehaviour(state, crowd, fixedBefore);
}

// The floor the frame order allows: it needs one pass per hook, every behaviour's
// fixedUpdate before any update, and so on.
void BM_PlainVirtualPassPerHook(benchmark::State& state) {
    Crowd crowd(int(state.range(0)));
    const std::uint64_t fixedBefore = crowd.fixedUpdates();
    for (auto _ : state) {
        for (engine::Behaviour* b : crowd.behaviours) b->fixedUpdate();
        for (engine::Behaviour* b : crowd.behaviours) b->update();
        for (engine::Behaviour* b : crowd.behaviours) b->lateUpdate();
        benchmark::ClobberMemory();
    }
    reportPerBehaviour(state, crowd, fixedBefore);
}

BENCHMARK(BM_EngineTick)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PlainVirtualPassPerHook)->Arg(1000)->Arg(10000);

// The console report, then the engine against the plain loops for each crowd
// (medians when the runs are repeated).
class OverheadReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) keep(run);
        ConsoleReporter::ReportRuns(runs);
    }

    void printOverhead(std::ostream& out) const {
        out << "\nper behaviour per frame, engine tick against the plain loops:\n";
        for (const auto& [count, engineTick] : measured("BM_EngineTick")) {
            const auto loop = measured("BM_PlainVirtualLoop").find(count);
            const auto passes = measured("BM_PlainVirtualPassPerHook").find(count);
            if (loop == measured("BM_PlainVirtualLoop").end() || passes == measured("BM_PlainVirtualPassPerHook").end())
                continue;
            out << std::setw(6) << count << " behaviours: engine " << nanoseconds(engineTick.best()) << " ns, one loop "
                << nanoseconds(loop->second.best()) << " ns, a pass per hook " << nanoseconds(passes->second.best())
                << " ns; the engine takes " << ratio(engineTick.best(), passes->second.best())
                << "x a pass per hook (target: at most 1.15x at 10000)\n";
        }
    }

private:
    struct Measure {
        double single = 0.0;
        std::optional<double> median;
        double best() const { return median.value_or(single); }
    };
    using ByCount = std::map<int, Measure>;

    void keep(const Run& run) {
        const auto counter = run.counters.find("per_behaviour");
        if (counter == run.counters.end() || run.error_occurred) return;
        Measure& measure = measures_[run.run_name.function_name][std::stoi(run.run_name.args)];
        if (run.run_type == Run::RT_Iteration) measure.single = counter->second;
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") measure.median = counter->second;
    }

    const ByCount& measured(const std::string& benchmark) const {
        static const ByCount none;
        const auto found = measures_.find(benchmark);
        return found == measures_.end() ? none : found->second;
    }

    static std::string fixed(double value) {
        std::ostringstream text;
        text << std::fixed << std::setprecision(2) << value;
        return text.str();
    }
    static std::string nanoseconds(double seconds) { return fixed(seconds * 1e9); }
    static std::string ratio(double part, double whole) { return fixed(part / whole); }

    std::map<std::string, ByCount> measures_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    OverheadReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printOverhead(std::cout);
    benchmark::Shutdown();
    return 0;
}
