/*
 * Runs a small self-playing scene that exercises prefabs, routines, tweens and logging together. A
 * director starts two endless routines: one makes a blob twice a second and chains a move, a
 * shrink and its removal, the other logs the running totals. The blob prefab is stored in the
 * resources first and loaded by name when the scene is built, so addDemoResources has to run
 * before buildDemoScene. Blobs are children of the director, which lets its child count serve as
 * the number in play.
 */
#include "scenes/demo/DemoScene.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "scenes/SceneKit.h"
#include "scenes/menu/PauseMenu.h"

#include <string>

namespace scenes {
namespace {

using namespace engine;

// Spins its object; every blob carries one.
class Spinner final : public Component {
public:
    float degreesPerSecond = 90.0f;
    // Scaling by the frame's time keeps the speed independent of the frame rate; at 90 degrees per
    // second a full turn takes four seconds.
    void update() override { transform()->rotate(Vector3::up(), degreesPerSecond * Time::deltaTime()); }
};

// Makes a blob every half second, sends it somewhere, then shrinks it away.
class DemoDirector final : public Component {
public:
    // Has to be set before start runs, because the spawning routine instantiates it without a
    // check.
    Prefab blob;
    int spawned = 0;
    int finished = 0;

    void start() override {
        // Both routines loop without end and take turns at their waits, so neither holds up the
        // frame.
        startRoutine(spawnBlobs());
        startRoutine(report());
    }

private:
    Routine spawnBlobs() {
        while (true) {
            // Waiting at the top of the loop means the first blob appears after half a second and
            // not at once. Without a wait in the loop, the routine would never give control back.
            co_await wait(0.5f);
            // Start and goal stay within 4 units of the middle, inside the floor's edges at 5, so
            // a blob doesn't hang over the side.
            Vector3 from{Random::range(-4.0f, 4.0f), 0.0f, Random::range(-4.0f, 4.0f)};
            GameObject* made = instantiate(blob, from, Quaternion::identity(), transform());
            ++spawned;
            Vector3 to{Random::range(-4.0f, 4.0f), 0.0f, Random::range(-4.0f, 4.0f)};
            // The callbacks run later, when the blob may already be gone. They hold a Ref and not
            // the raw pointer, so that they can tell.
            Ref<GameObject> handle = made;
            // A blob moves for 1 second and shrinks for 0.3, so it lives about 1.3 seconds. With a
            // new one every 0.5 seconds, two or three are in play at a time.
            tween::move(*made->transform(), to, 1.0f).onComplete([this, handle] {
                if (handle) {
                    tween::scale(*handle->transform(), 0.0f, 0.3f).onComplete([this, handle] {
                        // Counted when the shrink is complete, so blobs still moving or shrinking
                        // are in spawned but not yet in finished.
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

// The name given here must match the one that buildDemoScene loads, as the result of that load is
// dereferenced directly.
void addDemoResources(ResourceStore& resources) {
    resources.addPrefab("Demo/Blob", Prefab("Blob", [] {
                            GameObject* blob = makeShape("Blob", nullptr,
                                                         {PrimitiveType::Cube, {}, Vector3::one() * 0.6f, {},
                                                          Color{0.95f, 0.55f, 0.2f}});
                            blob->addComponent<Spinner>();
                            return blob;
                        }));
}

void buildDemoScene() {
    // Objects: the view from above and in front, a floor the blobs move over, the director.
    makeView({0.0f, 9.0f, -11.0f}, {0.0f, 0.0f, 0.0f}, 50.0f, {50.0f, -30.0f, 0.0f});
    // The floor's top is at -0.4 + 0.1 = -0.3, which is where the underside of a 0.6 cube centred
    // at height 0 lies, so blobs slide along it.
    makeShape("Floor", nullptr, {PrimitiveType::Cube, {0.0f, -0.4f, 0.0f}, {10.0f, 0.2f, 10.0f}, {},
                                 Color{0.3f, 0.34f, 0.42f}});
    GameObject* director = GameObject::create("Director");
    auto* demo = director->addComponent<DemoDirector>();

    // Authored fields.
    demo->blob = *Resources::loadPrefab("Demo/Blob");

    GameObject* canvas = makeCanvas("Canvas");
    makeText("Caption", canvas->transform(), pinned(Top, {0, -20}, {1200, 50}),
             "The runtime's own demo: blobs made, moved by tweens and shrunk away", 28);
    addPauseMenu();
}

} // namespace scenes
