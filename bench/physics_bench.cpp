// Ray and sphere casts against 200 colliders of mixed kinds (boxes, spheres and capsules, turned
// and scaled at random, a fifth of them children of a moved parent) spread over a 40-unit arena.
// Each iteration is one query from a random point of the arena's edge towards a random point
// inside it; the set of queries repeats, so every run measures the same work. Times are per
// query; "allocs/query" counts heap allocations per query.
#include "AllocationCounter.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

using namespace engine;

constexpr int Colliders = 200;
constexpr int Queries = 1024;
// Half the arena's width: colliders are centred within -20 to 20 on x and z, and within a quarter
// of that, -5 to 5, on y.
constexpr float Arena = 20.0f;

struct Query {
    Vector3 origin;
    Vector3 direction;
};

// The scene's builder seeds its own generator with 42 and takes each number from that one stream,
// so adding, dropping or moving a draw changes every collider after it and makes timings
// incomparable with earlier ones.
void buildArena(Runtime& runtime) {
    runtime.catalog().add("Arena", [] {
        std::mt19937 random(42);
        std::uniform_real_distribution<float> spread(-Arena, Arena);
        std::uniform_real_distribution<float> angle(0.0f, 360.0f);
        std::uniform_real_distribution<float> size(0.3f, 2.0f);
        GameObject* group = GameObject::create("Group");
        group->transform()->setPosition({1, 0, -2});
        group->transform()->setRotation(Quaternion::euler(0, 30, 0));
        for (int i = 0; i < Colliders; ++i) {
            GameObject* object = GameObject::create("Collider");
            if (i % 5 == 0) {
                object->transform()->setParent(group->transform());
            }
            // Multiples of 7 from 0 to 196 put 29 of the 200 colliders on layer 12, the layer the
            // masked raycast selects. As 3, 5 and 7 share no factor, kind, parenting and layer mix
            // instead of lining up.
            object->setLayer(i % 7 == 0 ? 12 : LayerMask::Default);
            object->transform()->setPosition({spread(random), spread(random) * 0.25f, spread(random)});
            object->transform()->setRotation(Quaternion::euler(angle(random), angle(random), angle(random)));
            object->transform()->setLocalScale({size(random), size(random), size(random)});
            switch (i % 3) {
            case 0:
                object->addComponent<BoxCollider>();
                break;
            case 1:
                object->addComponent<SphereCollider>();
                break;
            default:
                object->addComponent<CapsuleCollider>();
                break;
            }
        }
    });
    runtime.scenes().load("Arena");
}

// Origins lie on the line y = 2, z = -25, five units outside the colliders' centres. Targets have
// z of at least -20, so the difference is never zero and can be normalized; the farthest is about
// 54 units away.
std::vector<Query> makeQueries() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-Arena, Arena);
    std::vector<Query> queries;
    for (int i = 0; i < Queries; ++i) {
        Vector3 origin{spread(random), 2.0f, -Arena - 5.0f};
        Vector3 target{spread(random) * 0.5f, spread(random) * 0.1f, spread(random)};
        queries.push_back({origin, (target - origin).normalized()});
    }
    return queries;
}

// Loading, one frame and the making of the queries come before the loop, so first-frame work and
// the growth of the vector stay out of both the time and the allocation count.
template <class Cast> void measure(benchmark::State& state, Cast cast) {
    Runtime runtime;
    buildArena(runtime);
    runtime.step(1.0 / 60.0);
    std::vector<Query> queries = makeQueries();
    std::size_t next = 0;
    std::int64_t hits = 0;
    std::size_t allocationsBefore = bench::allocationCount();
    for (auto _ : state) {
        const Query& query = queries[next];
        // Wraps from 1023 to 0; each call of the benchmark starts again at query 0.
        next = (next + 1) % queries.size();
        RaycastHit hit;
        hits += cast(query, hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    // Read before the counters are filled in, because adding an entry to that map allocates too.
    std::size_t allocations = bench::allocationCount() - allocationsBefore;
    state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.counters["allocs/query"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void Raycast(benchmark::State& state) {
    measure(state,
            [](const Query& q, RaycastHit& hit) { return Physics::raycast(q.origin, q.direction, hit); });
}

// The 60-unit limit still reaches every target, so the mask is what narrows the search.
void RaycastLayer12Within60(benchmark::State& state) {
    measure(state, [](const Query& q, RaycastHit& hit) {
        return Physics::raycast(q.origin, q.direction, hit, 60.0f, 1 << 12);
    });
}

void SphereCast(benchmark::State& state) {
    measure(state, [](const Query& q, RaycastHit& hit) {
        return Physics::sphereCast(q.origin, 0.3f, q.direction, hit);
    });
}

void SphereCastShortSweep(benchmark::State& state) {
    // A bullet's sweep: one frame's travel.
    measure(state, [](const Query& q, RaycastHit& hit) {
        // The direction has unit length, so the sweep covers 10 to 15 units from the query's
        // origin: straight along z, from -15 to -10.
        return Physics::sphereCast(q.origin + q.direction * 10.0f, 0.2f, q.direction, hit, 5.0f);
    });
}

} // namespace

BENCHMARK(Raycast);
BENCHMARK(RaycastLayer12Within60);
BENCHMARK(SphereCast);
BENCHMARK(SphereCastShortSweep);

BENCHMARK_MAIN();
