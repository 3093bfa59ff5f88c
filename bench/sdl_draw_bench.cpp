// Drawing the tactics game's "Level_2" (the 6 x 6 board, seven fighters with their HP bars, the
// hand of cards and the HUD) at 1280 x 720 through the SDL backend's painter, with SDL's software
// renderer and with its accelerated one (OpenGL, here on Mesa's llvmpipe), both on the offscreen
// video driver. Each is measured against plain SDL drawing the same picture: the triangle runs and
// label textures the painter handed to SDL, recorded once and replayed with SDL_RenderGeometry.
// The level stands still, as it mostly does in play, so the painter may reuse what it drew; the
// orbiting runs turn the camera around the board every frame, so it redraws everything, the worst
// case. Times are per frame, on the real-time clock (the GL driver draws on threads of its own),
// including presenting the frame and reading one pixel back (which waits for a GL renderer to
// finish). The goals: each renderer within 1.5 times plain SDL, and a frame within 8 ms with the
// faster of the two, which a window chooses as it opens (on a busy machine OpenGL alone can miss
// it: plain SDL on it then misses it too). Ratios and goals are taken from the medians of the
// repetitions: run with --benchmark_repetitions=5 on a busy machine.
#include "GoalReporter.h"

#include "backend/sdl/FramePainter.h"
#include "backend/sdl/Video.h"
#include "core/LevelCtrl.h"
#include "engine/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "scenes/SceneList.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int Width = 1280;
constexpr int Height = 720;
// Past the opening cut-scene and into the enemies' first walks.
constexpr int SettlingFrames = 400;
constexpr double RatioGoal = 1.5;
constexpr double FrameGoalMs = 8.0;

void openLevel2() {
    Log::setEnabled(false); // as the loading scene leaves it
    LevelCtrl::Instance()->setLevelConf(2);
    Runtime::current().scenes().load("Level_2");
    for (int i = 0; i < SettlingFrames; ++i) {
        Runtime::current().step(1.0 / 60.0);
    }
}

struct Recorded {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    std::vector<SDL_Vertex> vertices;
};

// SDL's video, started once for the whole program: some drivers cannot be started again.
std::unique_ptr<backend::sdl::VideoSubsystem> video;

std::unique_ptr<backend::sdl::Window> openWindow(bool accelerated, std::string* why) {
    auto window = backend::sdl::Window::open(
        {.width = Width,
         .height = Height,
         .hidden = true,
         .renderer = accelerated ? backend::RendererChoice::Gl : backend::RendererChoice::Software},
        why);
    if (window && window->accelerated() != accelerated) {
        *why = "SDL offers no accelerated renderer";
        return nullptr;
    }
    return window;
}

// The level in a runtime, a hidden window and the painter, ready to draw.
struct Stage {
    std::unique_ptr<backend::sdl::Window> window;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<backend::sdl::FramePainter> painter;

    explicit Stage(bool accelerated) {
        std::string why;
        window = openWindow(accelerated, &why);
        runtime = std::make_unique<Runtime>(RuntimeOptions{3, {}, nullptr});
        scenes::addScenes(runtime->catalog());
        scenes::addResources(runtime->resources());
        openLevel2();
        painter = std::make_unique<backend::sdl::FramePainter>(window->renderer());
    }
    ~Stage() {
        painter.reset();
        runtime.reset();
    }

    void finishFrame() const {
        SDL_RenderPresent(window->renderer());
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(window->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
};

// Where the camera looks at the ground, and how far and high it stands from there.
struct Orbit {
    Vector3 centre;
    float radius = 0.0f;
    float height = 0.0f;
    float startAngle = 0.0f;

    static Orbit around(const Transform& eye) {
        Vector3 from = eye.position();
        Vector3 forward = eye.forward();
        Vector3 centre = from + forward * (forward.y < -1e-3f ? -from.y / forward.y : 10.0f);
        Vector3 offset = from - centre;
        return {centre, std::hypot(offset.x, offset.z), offset.y, std::atan2(offset.x, offset.z)};
    }
};

// Turns the camera half a degree around the board every frame, so nothing drawn can be kept.
void orbit(const Orbit& path, std::int64_t frame) {
    float angle = path.startAngle + static_cast<float>(frame % 720) * 0.5f * Mathf::Deg2Rad;
    Transform* eye = Camera::main()->transform();
    eye->setPosition(path.centre + Vector3{path.radius * std::sin(angle), path.height, path.radius * std::cos(angle)});
    eye->lookAt(path.centre);
}

void drawOurs(benchmark::State& state, bool accelerated, bool orbiting) {
    Stage stage(accelerated);
    std::int64_t frame = 0;
    Orbit path = Orbit::around(*Camera::main()->transform());
    double painting = 0.0;
    for (auto _ : state) {
        if (orbiting) {
            orbit(path, ++frame);
        }
        auto start = std::chrono::steady_clock::now();
        stage.painter->paint(*stage.runtime);
        painting += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        stage.finishFrame();
    }
    // What the painter itself takes of a frame, before SDL draws what it was handed.
    state.counters["painter ms"] = painting / static_cast<double>(state.iterations());
    state.counters["shapes"] = static_cast<double>(stage.painter->scene().drawnShapes());
    state.counters["label renders"] = static_cast<double>(stage.painter->texts().renders());
}

void drawPlain(benchmark::State& state, bool accelerated) {
    Stage stage(accelerated);
    std::vector<Recorded> picture;
    stage.painter->setObserver(
        [&picture](SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> run) {
            picture.push_back({texture, blend, {run.begin(), run.end()}});
        });
    stage.painter->paint(*stage.runtime);
    stage.painter->setObserver(nullptr);
    SDL_Renderer* renderer = stage.window->renderer();
    std::size_t triangles = 0;
    for (const Recorded& run : picture) {
        triangles += run.vertices.size() / 3;
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 41, 51, 66, 255);
        SDL_RenderClear(renderer);
        for (const Recorded& run : picture) {
            if (!run.texture) {
                SDL_SetRenderDrawBlendMode(renderer, run.blend);
            }
            SDL_RenderGeometry(renderer, run.texture, run.vertices.data(),
                               static_cast<int>(run.vertices.size()), nullptr, 0);
        }
        stage.finishFrame();
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["calls"] = static_cast<double>(picture.size());
}

void Draw_Ours_Software(benchmark::State& state) {
    drawOurs(state, false, false);
}
void Draw_OursOrbiting_Software(benchmark::State& state) {
    drawOurs(state, false, true);
}
void Draw_PlainSdl_Software(benchmark::State& state) {
    drawPlain(state, false);
}
void Draw_Ours_Accelerated(benchmark::State& state) {
    drawOurs(state, true, false);
}
void Draw_OursOrbiting_Accelerated(benchmark::State& state) {
    drawOurs(state, true, true);
}
void Draw_PlainSdl_Accelerated(benchmark::State& state) {
    drawPlain(state, true);
}

// Each renderer's median time per frame against plain SDL on the same renderer, the goal for the
// ratio, and the time of the faster renderer, which is what a window draws with unless told
// otherwise, against the goal for a frame.
void printGoals(const bench::MedianTimes& times, bench::Verdicts& verdicts) {
    std::printf("%-28s %10s %10s %7s  %s\n", "Level_2, medians", "ours ms", "plain ms", "ratio", "<= 1.5x");
    for (std::string renderer : {"Software", "Accelerated"}) {
        std::optional<double> plain = times.median("Draw_PlainSdl_" + renderer);
        for (std::string ours : {"Ours", "OursOrbiting"}) {
            std::optional<double> drawn = times.median("Draw_" + ours + "_" + renderer);
            std::optional<double> ratio;
            if (drawn && plain) {
                ratio = *drawn / *plain;
            }
            std::string label = renderer + (ours == "Ours" ? "" : ", orbiting");
            std::printf("%-28s %10s %10s %7s  %s\n", label.c_str(), bench::shown(drawn).c_str(),
                        bench::shown(plain).c_str(), bench::shown(ratio).c_str(), verdicts.judge(ratio, RatioGoal));
        }
    }
    std::printf("\n%-28s %10s %10s %10s  %s\n", "the faster renderer", "software", "gl", "kept ms", "<= 8 ms");
    for (std::string ours : {"Ours", "OursOrbiting"}) {
        std::optional<double> software = times.median("Draw_" + ours + "_Software");
        std::optional<double> gl = times.median("Draw_" + ours + "_Accelerated");
        std::optional<double> kept = software && gl ? std::optional{std::min(*software, *gl)} : software ? software : gl;
        std::printf("%-28s %10s %10s %10s  %s\n", ours == "Ours" ? "standing still" : "orbiting",
                    bench::shown(software).c_str(), bench::shown(gl).c_str(), bench::shown(kept).c_str(),
                    verdicts.judge(kept, FrameGoalMs));
    }
}

// The benchmarks of the renderers SDL offers here.
void registerBenchmarks() {
    struct Entry {
        const char* name;
        void (*function)(benchmark::State&);
        bool accelerated;
    };
    const Entry entries[] = {
        {"Draw_Ours_Software", Draw_Ours_Software, false},
        {"Draw_OursOrbiting_Software", Draw_OursOrbiting_Software, false},
        {"Draw_PlainSdl_Software", Draw_PlainSdl_Software, false},
        {"Draw_Ours_Accelerated", Draw_Ours_Accelerated, true},
        {"Draw_OursOrbiting_Accelerated", Draw_OursOrbiting_Accelerated, true},
        {"Draw_PlainSdl_Accelerated", Draw_PlainSdl_Accelerated, true},
    };
    for (bool accelerated : {false, true}) {
        std::string why;
        if (!openWindow(accelerated, &why)) {
            std::fprintf(stderr, "no %s renderer: %s\n", accelerated ? "accelerated" : "software", why.c_str());
            continue;
        }
        for (const Entry& entry : entries) {
            if (entry.accelerated == accelerated) {
                benchmark::RegisterBenchmark(entry.name, entry.function)->Unit(benchmark::kMillisecond)->UseRealTime();
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // No display needed: the offscreen driver gives both renderers.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string why;
    video = backend::sdl::VideoSubsystem::start(&why);
    if (!video) {
        std::fprintf(stderr, "cannot start SDL's video: %s\n", why.c_str());
        return 1;
    }
    registerBenchmarks();
    bench::GoalReporter reporter(printGoals);
    return bench::runWithGoals(argc, argv, reporter);
}
