// One frame of the engine with N updating objects, N routines or N tweens (N = 125 to 8,000),
// each against a twin doing the same arithmetic on the same transforms without the engine: a hand
// loop, and for routines also bare C++20 coroutines resumed from a vector of handles, the floor
// under any routine. The ratios are the cost of the engine's scheduling over the work itself; each
// is taken from the medians of the repetitions of both (run with --benchmark_repetitions=5 on a
// busy machine). "allocs/frame" counts heap allocations in one steady-state frame.
#include "AllocationCounter.h"
#include "GoalReporter.h"

#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

#include <coroutine>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr double FrameStep = 1.0 / 60.0;
const std::vector<std::int64_t> Counts{125, 250, 500, 1000, 2000, 4000, 8000};

const Vector3 Velocity{1.0f, 0.5f, -0.25f};

// The work of every item: move a transform by its velocity for one frame.
inline void moveBody(Transform& body, float dt) { body.setLocalPosition(body.localPosition() + Velocity * dt); }

class Mover final : public Component {
public:
    void update() override { moveBody(*transform(), Time::deltaTime()); }
};

class Ticker final : public Component {
public:
    Routine tick(Transform* body) {
        while (true) {
            co_await nextFrame();
            moveBody(*body, Time::deltaTime());
        }
    }
};

std::vector<Transform*> makeBodies(Runtime& runtime, std::int64_t count) {
    std::vector<Transform*> bodies;
    runtime.catalog().add("Bodies", [&] {
        for (std::int64_t i = 0; i < count; ++i) {
            bodies.push_back(GameObject::create("Body")->transform());
        }
    });
    runtime.scenes().load("Bodies");
    return bodies;
}

// Runs one frame outside the timing and reports its allocations.
void countSteadyStateAllocations(benchmark::State& state, Runtime& runtime) {
    std::size_t before = bench::allocationCount();
    runtime.step(FrameStep);
    state.counters["allocs/frame"] = static_cast<double>(bench::allocationCount() - before);
}

void perItem(benchmark::State& state) { state.SetItemsProcessed(state.iterations() * state.range(0)); }

void runFrames(benchmark::State& state, Runtime& runtime) {
    runtime.step(FrameStep);
    for (auto _ : state) {
        runtime.step(FrameStep);
    }
    perItem(state);
    countSteadyStateAllocations(state, runtime);
}

void Engine_Updates(benchmark::State& state) {
    Runtime runtime;
    runtime.catalog().add("Bench", [&] {
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            GameObject::create("Mover")->addComponent<Mover>();
        }
    });
    runtime.scenes().load("Bench");
    runFrames(state, runtime);
}

// The same work without the engine: a plain loop over the same transforms, the twin of both
// updates and routines.
void Hand_Loop(benchmark::State& state) {
    Runtime runtime;
    std::vector<Transform*> bodies = makeBodies(runtime, state.range(0));
    float dt = static_cast<float>(FrameStep);
    for (auto _ : state) {
        for (Transform* body : bodies) {
            moveBody(*body, dt);
        }
        benchmark::ClobberMemory();
    }
    perItem(state);
}

void Engine_Routines(benchmark::State& state) {
    Runtime runtime;
    std::vector<Transform*> bodies = makeBodies(runtime, state.range(0));
    auto* ticker = GameObject::create("Ticker")->addComponent<Ticker>();
    for (Transform* body : bodies) {
        ticker->startRoutine(ticker->tick(body));
    }
    runFrames(state, runtime);
}

// A coroutine with nothing around it: it suspends at every co_await and its owner resumes it.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

BareCoroutine bareTick(Transform* body, const float* dt) {
    while (true) {
        co_await std::suspend_always{};
        moveBody(*body, *dt);
    }
}

void Bare_Routines(benchmark::State& state) {
    Runtime runtime;
    std::vector<Transform*> bodies = makeBodies(runtime, state.range(0));
    float dt = static_cast<float>(FrameStep);
    std::vector<std::coroutine_handle<>> routines;
    for (Transform* body : bodies) {
        routines.push_back(bareTick(body, &dt).handle);
        routines.back().resume(); // to its first wait, as starting a routine does
    }
    for (auto _ : state) {
        for (std::coroutine_handle<> routine : routines) {
            routine.resume();
        }
        benchmark::ClobberMemory();
    }
    for (std::coroutine_handle<> routine : routines) {
        routine.destroy();
    }
    perItem(state);
}

void Engine_Tweens(benchmark::State& state) {
    Runtime runtime;
    std::vector<Transform*> bodies = makeBodies(runtime, state.range(0));
    for (Transform* body : bodies) {
        tween::move(*body, {10.0f, 5.0f, 1.0f}, 1e9f); // never ends while measured
    }
    runFrames(state, runtime);
}

// What a move tween does per step, written out: advance, ease out, blend, place.
struct HandTween {
    Vector3 from;
    Vector3 to{10.0f, 5.0f, 1.0f};
    float elapsed = 0.0f;
    float duration = 1e9f;
};

void Hand_Tweens(benchmark::State& state) {
    Runtime runtime;
    std::vector<Transform*> bodies = makeBodies(runtime, state.range(0));
    std::vector<HandTween> tweens(bodies.size());
    float dt = static_cast<float>(FrameStep);
    for (auto _ : state) {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            HandTween& t = tweens[i];
            t.elapsed += dt;
            float progress = std::min(t.elapsed / t.duration, 1.0f);
            bodies[i]->setPosition(Vector3::lerpUnclamped(t.from, t.to, progress * (2.0f - progress)));
        }
        benchmark::ClobberMemory();
    }
    perItem(state);
}

struct Pair {
    const char* what;
    const char* engine;
    const char* twin;
    double goal;
};

const Pair Pairs[] = {
    {"updates vs hand loop", "Engine_Updates", "Hand_Loop", 3.0},
    {"routines vs bare coroutines", "Engine_Routines", "Bare_Routines", 1.5},
    {"tweens vs hand loop", "Engine_Tweens", "Hand_Tweens", 4.0},
};

std::optional<double> perItemNanoseconds(const bench::MedianTimes& times, const std::string& name, std::int64_t count) {
    std::optional<double> frame = times.median(name + "/" + std::to_string(count));
    return frame ? std::optional{*frame / static_cast<double>(count)} : std::nullopt;
}

void printRatios(const bench::MedianTimes& times, bench::Verdicts& verdicts) {
    std::printf("%-28s %6s %10s %10s %7s %6s\n", "per item, medians", "N", "engine ns", "twin ns", "ratio", "goal");
    for (const Pair& pair : Pairs) {
        for (std::int64_t count : Counts) {
            auto engine = perItemNanoseconds(times, pair.engine, count);
            auto twin = perItemNanoseconds(times, pair.twin, count);
            std::optional<double> ratio;
            if (engine && twin) {
                ratio = *engine / *twin;
            }
            std::printf("%-28s %6lld %10s %10s %7s %5.1fx %s\n", pair.what, static_cast<long long>(count),
                        bench::shown(engine).c_str(), bench::shown(twin).c_str(), bench::shown(ratio).c_str(),
                        pair.goal, verdicts.judge(ratio, pair.goal));
        }
    }
    // For reference: how far routines and the coroutine floor itself lie above the hand loop.
    std::printf("\n%-28s %6s %10s %10s %7s\n", "for reference, no goal", "N", "ns", "hand ns", "ratio");
    for (const char* name : {"Engine_Routines", "Bare_Routines"}) {
        for (std::int64_t count : Counts) {
            auto routines = perItemNanoseconds(times, name, count);
            auto hand = perItemNanoseconds(times, "Hand_Loop", count);
            if (routines && hand) {
                std::printf("%-28s %6lld %10.2f %10.2f %7.2f\n", name, static_cast<long long>(count), *routines,
                            *hand, *routines / *hand);
            }
        }
    }
}

} // namespace

BENCHMARK(Engine_Updates)->ArgsProduct({Counts});
BENCHMARK(Hand_Loop)->ArgsProduct({Counts});
BENCHMARK(Engine_Routines)->ArgsProduct({Counts});
BENCHMARK(Bare_Routines)->ArgsProduct({Counts});
BENCHMARK(Engine_Tweens)->ArgsProduct({Counts});
BENCHMARK(Hand_Tweens)->ArgsProduct({Counts});

int main(int argc, char** argv) {
    bench::GoalReporter reporter(printRatios);
    return bench::runWithGoals(argc, argv, reporter);
}
