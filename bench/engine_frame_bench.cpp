// One frame of the engine with 1,000 updating objects, 1,000 routines or 1,000 tweens, each
// against a hand-written loop doing the same arithmetic on the same transforms, so the ratio is
// the cost of the engine's scheduling over the work itself. Times are per item; "allocs/frame"
// counts heap allocations in one steady-state frame.
#include "AllocationCounter.h"
#include "RatioReporter.h"

#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

constexpr int Items = 1000;
constexpr double FrameStep = 1.0 / 60.0;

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

std::vector<Transform*> makeBodies(Runtime& runtime) {
    std::vector<Transform*> bodies;
    runtime.catalog().add("Bodies", [&] {
        for (int i = 0; i < Items; ++i) {
            bodies.push_back(GameObject::create("Body")->transform());
        }
    });
    runtime.scenes().load("Bodies");
    return bodies;
}

// The same work without the engine: a plain loop over the same transforms.
void handWritten(benchmark::State& state, void (*work)(Transform&, float)) {
    Runtime runtime;
    std::vector<Transform*> bodies = makeBodies(runtime);
    float dt = static_cast<float>(FrameStep);
    for (auto _ : state) {
        for (Transform* body : bodies) {
            work(*body, dt);
        }
        benchmark::ClobberMemory();
    }
}

// Runs one frame outside the timing and reports its allocations.
void countSteadyStateAllocations(benchmark::State& state, Runtime& runtime) {
    std::size_t before = bench::allocationCount();
    runtime.step(FrameStep);
    state.counters["allocs/frame"] = static_cast<double>(bench::allocationCount() - before);
}

void perItem(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * Items);
    state.counters["ns/item"] =
        benchmark::Counter(static_cast<double>(state.iterations() * Items), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Engine_Updates(benchmark::State& state) {
    Runtime runtime;
    runtime.catalog().add("Bench", [] {
        for (int i = 0; i < Items; ++i) {
            GameObject::create("Mover")->addComponent<Mover>();
        }
    });
    runtime.scenes().load("Bench");
    runtime.step(FrameStep);
    for (auto _ : state) {
        runtime.step(FrameStep);
    }
    perItem(state);
    countSteadyStateAllocations(state, runtime);
}

void Hand_Updates(benchmark::State& state) {
    handWritten(state, moveBody);
    perItem(state);
}

void Engine_Routines(benchmark::State& state) {
    Runtime runtime;
    std::vector<Transform*> bodies = makeBodies(runtime);
    auto* ticker = GameObject::create("Ticker")->addComponent<Ticker>();
    for (Transform* body : bodies) {
        ticker->startRoutine(ticker->tick(body));
    }
    runtime.step(FrameStep);
    for (auto _ : state) {
        runtime.step(FrameStep);
    }
    perItem(state);
    countSteadyStateAllocations(state, runtime);
}

void Hand_Routines(benchmark::State& state) {
    handWritten(state, moveBody);
    perItem(state);
}

void Engine_Tweens(benchmark::State& state) {
    Runtime runtime;
    std::vector<Transform*> bodies = makeBodies(runtime);
    for (Transform* body : bodies) {
        tween::move(*body, {10.0f, 5.0f, 1.0f}, 1e9f); // never ends while measured
    }
    runtime.step(FrameStep);
    for (auto _ : state) {
        runtime.step(FrameStep);
    }
    perItem(state);
    countSteadyStateAllocations(state, runtime);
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
    std::vector<Transform*> bodies = makeBodies(runtime);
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

} // namespace

BENCHMARK(Engine_Updates);
BENCHMARK(Hand_Updates);
BENCHMARK(Engine_Routines);
BENCHMARK(Hand_Routines);
BENCHMARK(Engine_Tweens);
BENCHMARK(Hand_Tweens);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter({{"Engine_Updates", "Hand_Updates", 3.0},
                                   {"Engine_Routines", "Hand_Routines", 3.0},
                                   {"Engine_Tweens", "Hand_Tweens", 4.0}},
                                  Items);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
