// A UI hit test among 100 widgets: the raycast that finds the topmost raycast target under a
// point, as the event system and isPointerOverGameObject run it. Three points: over the last
// drawn widget (found first), over the first drawn (every other widget is tried before it) and
// over nothing (every widget is tried). Times are per hit test; "allocs/test" counts heap
// allocations of one test.
#include "AllocationCounter.h"
#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int Columns = 10;
constexpr int Rows = 10;
constexpr Vector2 Cell{100.0f, 60.0f};

// 100 images in a 10 x 10 grid from the bottom-left corner, each 100 x 60 pixels, drawn row by row.
void buildGrid() {
    GameObject* canvas = GameObject::createWith<RectTransform>("Canvas");
    canvas->addComponent<Canvas>();
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            GameObject* object = GameObject::createWith<RectTransform>("Widget");
            auto* rect = static_cast<RectTransform*>(object->transform());
            rect->setParent(canvas->transform(), false);
            rect->setAnchors({0, 0}, {0, 0});
            rect->setPivot({0, 0});
            rect->setSizeDelta(Cell);
            rect->setAnchoredPosition({column * Cell.x, row * Cell.y});
            object->addComponent<Image>();
        }
    }
}

void hitTest(benchmark::State& state, Vector2 point, bool expectHit) {
    Runtime runtime;
    buildGrid();
    runtime.step(1.0 / 60.0);
    UiSystem& ui = UiSystem::current();
    if ((ui.raycast(point) != nullptr) != expectHit) {
        state.SkipWithError("the hit test does not find what the benchmark expects");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui.raycast(point));
    }
    std::size_t before = bench::allocationCount();
    benchmark::DoNotOptimize(ui.raycast(point));
    state.counters["allocs/test"] = static_cast<double>(bench::allocationCount() - before);
}

void HitTest_TopmostWidget(benchmark::State& state) {
    hitTest(state, {950, 570}, true);
}
void HitTest_BottomWidget(benchmark::State& state) {
    hitTest(state, {50, 30}, true);
}
void HitTest_NoWidget(benchmark::State& state) {
    hitTest(state, {1200, 700}, false);
}

} // namespace

BENCHMARK(HitTest_TopmostWidget);
BENCHMARK(HitTest_BottomWidget);
BENCHMARK(HitTest_NoWidget);

BENCHMARK_MAIN();
