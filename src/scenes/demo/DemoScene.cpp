#include "scenes/demo/DemoScene.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "scenes/menu/PauseMenu.h"

#include <string>

namespace scenes {
namespace {

using namespace engine;

// Spins its object; every blob carries one.
class Spinner final : public Component {
public:
    float degreesPerSecond = 90.0f;
    void update() override { transform()->rotate(Vector3::up(), degreesPerSecond * Time::deltaTime()); }
};

// Makes a blob every half second, sends it somewhere, then shrinks it away.
class DemoDirector final : public Component {
public:
    Prefab blob;
    int spawned = 0;
    int finished = 0;

    void start() override {
        startRoutine(spawnBlobs());
        startRoutine(report());
    }

private:
    Routine spawnBlobs() {
        while (true) {
            co_await wait(0.5f);
            Vector3 from{Random::range(-4.0f, 4.0f), 0.0f, Random::range(-4.0f, 4.0f)};
            GameObject* made = instantiate(blob, from, Quaternion::identity(), transform());
            ++spawned;
            Vector3 to{Random::range(-4.0f, 4.0f), 0.0f, Random::range(-4.0f, 4.0f)};
            Ref<GameObject> handle = made;
            tween::move(*made->transform(), to, 1.0f).onComplete([this, handle] {
                if (handle) {
                    tween::scale(*handle->transform(), 0.0f, 0.3f).onComplete([this, handle] {
                        ++finished;
                        destroy(handle.get());
                    });
                }
            });
        }
    }

    Routine report() {
        while (true) {
            co_await wait(2.0f);
            Log::debug("demo: " + std::to_string(spawned) + " blobs made, " + std::to_string(finished) + " gone, " +
                       std::to_string(transform()->childCount()) + " in play");
        }
    }
};

} // namespace

void addDemoResources(ResourceStore& resources) {
    resources.addPrefab("Demo/Blob", Prefab("Blob", [] {
                            GameObject* blob = GameObject::create("Blob");
                            blob->addComponent<Spinner>();
                            return blob;
                        }));
}

void buildDemoScene() {
    GameObject* director = GameObject::create("Director");
    auto* demo = director->addComponent<DemoDirector>();
    demo->blob = *Resources::loadPrefab("Demo/Blob");
    addPauseMenu();
}

} // namespace scenes
