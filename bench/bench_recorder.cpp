// The state recorder on 100 moving objects: a frame while it records every physics step and a
// frame while it replays a minute-long recording, each against the same frame without it, so the
// difference is the recorder's own cost per frame. The goal for that difference is 1% of a
// 16.7 ms frame. Recording frames last 0.02 s and so hold one physics step each (a 60 fps frame
// holds one or none); replay frames last 1/60 s, as replay runs in real time. The differences are
// taken from the medians of the repetitions (--benchmark_repetitions=5 on a busy machine).
#include "GoalReporter.h"

#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Clock.h"
#include "tools/recorder/Recorder.h"
#include "tools/recorder/SupportBehavior.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using namespace engine;

constexpr int Objects = 100;
constexpr double RecordingFrame = 0.02;
constexpr double ReplayFrame = 1.0 / 60.0;
constexpr int RecordedSteps = 3000; // a minute of physics steps
constexpr double GoalMicroseconds = 16.7e3 * 0.01;

// Moves and turns every child of its object in the physics step, so each sample differs.
class Drift final : public Component {
public:
    void fixedUpdate() override {
        float dt = Time::deltaTime();
        for (Transform* child : transform()->children()) {
            child->setLocalPosition(child->localPosition() + Vector3{dt, 0.5f * dt, 0.0f});
            child->rotate(Vector3::up(), 45.0f * dt);
        }
    }
};

// A root of 100 drifting children and the scene's SupportBehavior.
GameObject* buildScene(Runtime& runtime) {
    GameObject* root = nullptr;
    runtime.catalog().add("Recorder", [&] {
        root = GameObject::create("Root");
        root->addComponent<Drift>();
        for (int i = 0; i < Objects; ++i) {
            GameObject::create("Child")->transform()->setParent(root->transform());
        }
        GameObject::create("SupportBehavior")->addComponent<SupportBehavior>();
    });
    runtime.scenes().load("Recorder");
    runtime.step(RecordingFrame);
    return root;
}

// Argument 0: as while recording. 1: as while replaying, with the drift switched off as a replay
// switches it off.
void Frame_Idle(benchmark::State& state) {
    Runtime runtime;
    GameObject* root = buildScene(runtime);
    bool replaying = state.range(0) == 1;
    root->getComponent<Drift>()->setEnabled(!replaying);
    double frame = replaying ? ReplayFrame : RecordingFrame;
    for (auto _ : state) {
        runtime.step(frame);
    }
}

void Frame_Recording(benchmark::State& state) {
    Runtime runtime;
    GameObject* root = buildScene(runtime);
    Recorder::Record({root});
    int steps = 0;
    for (auto _ : state) {
        runtime.step(RecordingFrame);
        // A fresh recording every minute keeps the samples from growing without end.
        if (++steps == RecordedSteps) {
            state.PauseTiming();
            Recorder::Record({root});
            steps = 0;
            state.ResumeTiming();
        }
    }
    Recorder::allRecords.clear();
}

void recordAMinute(Runtime& runtime, GameObject* root) {
    Recorder::Record({root});
    for (int i = 0; i < RecordedSteps; ++i) {
        runtime.step(RecordingFrame);
    }
    Recorder::StopRecord();
}

void Frame_Replaying(benchmark::State& state) {
    Runtime runtime;
    GameObject* root = buildScene(runtime);
    bool ended = false;
    recordAMinute(runtime, root);
    Recorder::ReplayRecord(1.0f, [&] { ended = true; });
    for (auto _ : state) {
        runtime.step(ReplayFrame);
        if (ended) {
            state.PauseTiming();
            ended = false;
            recordAMinute(runtime, root);
            Recorder::ReplayRecord(1.0f, [&] { ended = true; });
            state.ResumeTiming();
        }
    }
    Recorder::allRecords.clear();
}

// What recording and replaying add to a frame, from the medians of the repetitions.
void printGoals(const bench::MedianTimes& times, bench::Verdicts& verdicts) {
    std::printf("%-12s %14s %14s %14s %8s\n", "per frame", "with it us", "without us", "recorder us", "goal");
    auto line = [&](const char* what, const std::string& with, const std::string& without) {
        std::optional<double> a = times.median(with);
        std::optional<double> b = times.median(without);
        std::optional<double> recorder;
        if (a && b) {
            recorder = *a - *b;
        }
        std::printf("%-12s %14s %14s %14s %7.0f %s\n", what, bench::shown(a).c_str(), bench::shown(b).c_str(),
                    bench::shown(recorder).c_str(), GoalMicroseconds, verdicts.judge(recorder, GoalMicroseconds));
    };
    line("recording", "Frame_Recording", "Frame_Idle/0");
    line("replaying", "Frame_Replaying", "Frame_Idle/1");
}

} // namespace

BENCHMARK(Frame_Idle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame_Recording)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame_Replaying)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    bench::GoalReporter reporter(printGoals);
    return bench::runWithGoals(argc, argv, reporter);
}
