#pragma once

#include "engine/platform/Application.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Clock;
class InputSystem;
class RandomSource;
class ResourceStore;
class RoutineScheduler;
class SceneCatalog;
class SceneSystem;
class TraceSink;
class TweenSystem;
class World;

struct RuntimeOptions {
    std::uint32_t seed = 0;
    std::filesystem::path dataDirectory;
    std::shared_ptr<TraceSink> trace;
    int screenWidth = 1280;
    int screenHeight = 720;
};

// Points of the frame where engine services plug in their own work.
enum class FramePhase {
    InputSources,   // before the input step: scripted input queues its due events
    Input,          // after the input step: pointer events, gestures
    PhysicsStep,    // after each fixed step's hooks
    BeforeRoutines, // after the updates: web requests are polled
    Animation,      // after the tweens: animators advance
    Draw,           // after the late updates: the backend draws
    EndOfFrame,     // after destroyed objects are gone
    Count
};

// The engine of one run: clocks, objects, scenes, routines, tweens, input and services. One frame,
// in this order: input; fixed physics steps; start-up steps; updates; routines; tweens;
// animators; late updates; drawing; destroyed objects go and a pending scene load may activate.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current() { return *current_; }
    static bool exists() { return current_ != nullptr; }

    // One frame; `unscaledDelta` is the real time since the previous frame, in seconds.
    void step(double unscaledDelta);

    Clock& clock() { return *clock_; }
    World& world() { return *world_; }
    SceneCatalog& catalog() { return *catalog_; }
    SceneSystem& scenes() { return *scenes_; }
    ResourceStore& resources() { return *resources_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenSystem& tweens() { return *tweens_; }
    InputSystem& input() { return *input_; }
    RandomSource& random() { return *random_; }
    ApplicationState& application() { return application_; }
    TraceSink* traceSink() const { return trace_.get(); }
    bool logEnabled() const { return logEnabled_; }
    void setLogEnabled(bool enabled) { logEnabled_ = enabled; }

    void addFrameHook(FramePhase phase, std::function<void()> hook);

    // An engine service, made on first use and ended with the runtime (after every scene). Found
    // by a number each service type draws once for the program: many are looked up every frame.
    template <class T>
    T& service() {
        const std::size_t slot = serviceSlot<T>();
        if (T* existing = existingService<T>()) {
            return *existing;
        }
        auto created = std::make_shared<T>();
        services_.push_back({created, slot});
        serviceSlots_[slot] = created.get();
        return *created;
    }

    // The service when it has been made; asking never makes one.
    template <class T>
    T* existingService() {
        const std::size_t slot = serviceSlot<T>();
        if (slot >= serviceSlots_.size()) {
            serviceSlots_.resize(slot + 1, nullptr);
        }
        return static_cast<T*>(serviceSlots_[slot]);
    }

private:
    struct ServiceEntry {
        std::shared_ptr<void> object;
        std::size_t slot;
    };

    // The number T draws, the first time it is asked for.
    template <class T>
    static std::size_t serviceSlot() {
        static const std::size_t slot = nextServiceSlot_++;
        return slot;
    }
    void runHooks(FramePhase phase);

    static inline Runtime* current_ = nullptr;

    std::unique_ptr<Clock> clock_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneCatalog> catalog_;
    std::unique_ptr<SceneSystem> scenes_;
    std::unique_ptr<ResourceStore> resources_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<RandomSource> random_;
    ApplicationState application_;
    std::shared_ptr<TraceSink> trace_;
    bool logEnabled_ = true;
    // A deque: a hook may add hooks while it runs without moving the one that is running.
    std::deque<std::function<void()>> hooks_[static_cast<int>(FramePhase::Count)];
    // In the order made, so that they end in the reverse order.
    std::vector<ServiceEntry> services_;
    std::vector<void*> serviceSlots_;
    static inline std::atomic<std::size_t> nextServiceSlot_ = 0;
};

} // namespace engine
