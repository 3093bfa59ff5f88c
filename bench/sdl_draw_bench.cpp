// Drawing a board the size of the 6 x 6 level at 1280 x 720: 36 cells, 7 fighters of 10
// primitives with a floating HP bar each, 6 cards and 20 labels in all, through the SDL backend's
// painter, with SDL's software renderer and with its accelerated one (OpenGL, here on Mesa's
// llvmpipe), both on the offscreen video driver. Each is measured against plain SDL drawing the
// same picture: the triangle runs and label textures the painter handed to SDL, recorded once
// and replayed with SDL_RenderGeometry. The board stands still, as it mostly does in play, so the
// painter may reuse what it drew; the orbiting runs move the camera every frame, so it redraws
// everything, the worst case. Times are per frame, including presenting it and reading one pixel
// back (which waits for a GL renderer to finish).
#include "backend/sdl/FramePainter.h"
#include "backend/sdl/Video.h"
#include "engine/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int BoardSize = 6;
constexpr int Fighters = 7;

GameObject* part(Transform* parent, PrimitiveType type, Vector3 at, Vector3 scale, Color color) {
    GameObject* object = GameObject::create("Part");
    object->transform()->setParent(parent, false);
    object->transform()->setLocalPosition(at);
    object->transform()->setLocalScale(scale);
    auto* renderer = object->addComponent<MeshRenderer>();
    renderer->setMesh(Mesh::primitive(type));
    renderer->material().setColor("_Color", color);
    return object;
}

RectTransform* rectOf(GameObject* object) {
    return static_cast<RectTransform*>(object->transform());
}

RectTransform* widget(Transform* parent, Rect area) {
    RectTransform* rect = rectOf(GameObject::createWith<RectTransform>("Widget"));
    rect->setParent(parent, false);
    rect->setAnchors({0, 0}, {0, 0});
    rect->setPivot({0, 0});
    rect->setSizeDelta(area.size());
    rect->setAnchoredPosition(area.position());
    return rect;
}

Text* label(Transform* parent, Rect area, std::string text, int size) {
    auto* made = widget(parent, area)->gameObject()->addComponent<Text>();
    made->setText(std::move(text));
    made->setFontSize(size);
    made->setColor(Color::white());
    made->setAlignment(TextAnchor::MiddleCenter);
    return made;
}

void buildCells() {
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 0; column < BoardSize; ++column) {
            bool dark = (row + column) % 2 == 0;
            part(nullptr, PrimitiveType::Cube, {column - 2.5f, -0.1f, 2.5f - row}, {0.96f, 0.2f, 0.96f},
                 dark ? Color(0.35f, 0.4f, 0.45f) : Color(0.55f, 0.6f, 0.62f));
        }
    }
}

// A fighter of ten primitives with its HP bar floating above, turned to the camera.
void buildFighter(int index, const Camera& camera) {
    GameObject* root = GameObject::create("Fighter");
    root->transform()->setPosition(
        {static_cast<float>(index % 6) - 2.5f, 0.0f, 1.5f - static_cast<float>(index / 6 * 3)});
    Transform* body = root->transform();
    Color skin{0.95f, 0.75f, 0.6f};
    Color cloth = index == 0 ? Color(0.2f, 0.4f, 0.9f) : Color(0.8f, 0.25f, 0.2f);
    part(body, PrimitiveType::Capsule, {0, 0.9f, 0}, {0.35f, 0.3f, 0.25f}, cloth);
    part(body, PrimitiveType::Sphere, {0, 1.4f, 0}, Vector3::one() * 0.3f, skin);
    for (float side : {-1.0f, 1.0f}) {
        part(body, PrimitiveType::Capsule, {side * 0.25f, 0.95f, 0}, {0.1f, 0.2f, 0.1f}, cloth);
        part(body, PrimitiveType::Sphere, {side * 0.25f, 0.7f, 0}, Vector3::one() * 0.1f, skin);
        part(body, PrimitiveType::Capsule, {side * 0.1f, 0.3f, 0}, {0.12f, 0.25f, 0.12f},
             Color(0.2f, 0.2f, 0.25f));
        part(body, PrimitiveType::Cube, {side * 0.1f, 0.04f, 0.05f}, {0.12f, 0.08f, 0.2f},
             Color(0.1f, 0.1f, 0.1f));
    }

    GameObject* bar = GameObject::createWith<RectTransform>("HpCanvas");
    bar->addComponent<Canvas>()->setRenderMode(Canvas::RenderMode::WorldSpace);
    RectTransform* canvas = rectOf(bar);
    canvas->setSizeDelta({100, 22});
    canvas->setParent(body, false);
    canvas->setLocalPosition({0, 1.9f, 0});
    canvas->setLocalScale(Vector3::one() * 0.01f);
    canvas->setRotation(camera.transform()->rotation());
    widget(canvas, {0, 0, 100, 22})
        ->gameObject()
        ->addComponent<Image>()
        ->setColor(Color(0.1f, 0.1f, 0.1f, 0.8f));
    Image* fill = widget(canvas, {0, 0, 100, 22})->gameObject()->addComponent<Image>();
    fill->setColor(Color(0.85f, 0.15f, 0.15f));
    fill->setType(Image::Type::Filled);
    fill->setFillAmount(0.3f + 0.1f * static_cast<float>(index));
    label(canvas, {0, 0, 100, 22}, std::to_string(3 + index) + "/10", 16);
}

void buildHud() {
    GameObject* object = GameObject::createWith<RectTransform>("Canvas");
    object->addComponent<Canvas>();
    RectTransform* canvas = rectOf(object);
    label(canvas, {540, 660, 200, 40}, "Round <color=#FFD000>3</color>", 28);
    const char* names[] = {"Dash", "Kick", "Push", "Knife", "Slam", "Slip"};
    for (int card = 0; card < 6; ++card) {
        RectTransform* face = widget(canvas, {250.0f + static_cast<float>(card) * 130.0f, 20, 120, 170});
        face->gameObject()->addComponent<Image>()->setColor(Color(0.95f, 0.9f, 0.8f));
        widget(face, {10, 50, 100, 80})
            ->gameObject()
            ->addComponent<Image>()
            ->setColor(Color(0.3f, 0.5f, 0.7f));
        label(face, {0, 135, 120, 30}, names[card], 20)->setColor(Color(0.2f, 0.2f, 0.2f));
        label(face, {0, 10, 120, 30}, "<color=#2060FF>" + std::to_string(1 + card % 3) + "</color> momentum",
              14)
            ->setColor(Color(0.2f, 0.2f, 0.2f));
    }
}

void buildBoard() {
    GameObject* eye = GameObject::create("Main Camera");
    eye->setTag("MainCamera");
    eye->transform()->setPosition({0, 7, -7.5f});
    eye->transform()->lookAt({0, 0, -0.5f});
    const Camera& camera = *eye->addComponent<Camera>();
    buildCells();
    for (int i = 0; i < Fighters; ++i) {
        buildFighter(i, camera);
    }
    buildHud();
}

struct Recorded {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    std::vector<SDL_Vertex> vertices;
};

// The board in a runtime, a hidden offscreen window and the painter, ready to draw.
struct Stage {
    std::unique_ptr<backend::sdl::VideoSubsystem> video;
    std::unique_ptr<backend::sdl::Window> window;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<backend::sdl::FramePainter> painter;

    explicit Stage(bool accelerated) {
        std::string why;
        video = backend::sdl::VideoSubsystem::start(&why);
        if (video) {
            window = backend::sdl::Window::open(
                {.width = Width, .height = Height, .hidden = true, .preferAccelerated = accelerated}, &why);
        }
        if (!window || window->accelerated() != accelerated) {
            std::fprintf(stderr, "no %s renderer: %s\n", accelerated ? "accelerated" : "software",
                         why.c_str());
            window.reset();
            return;
        }
        runtime = std::make_unique<Runtime>();
        runtime->catalog().add("Board", buildBoard);
        runtime->scenes().load("Board");
        runtime->step(1.0 / 60.0);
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

// A camera orbiting the board a little every frame, so nothing drawn can be kept from the last.
void orbit(std::int64_t frame) {
    float angle = static_cast<float>(frame % 720) * 0.5f * Mathf::Deg2Rad;
    Transform* eye = Camera::main()->transform();
    eye->setPosition({7.5f * std::sin(angle), 7.0f, -7.5f * std::cos(angle)});
    eye->lookAt({0, 0, -0.5f});
}

void drawOurs(benchmark::State& state, bool accelerated, bool orbiting) {
    Stage stage(accelerated);
    if (!stage.window) {
        state.SkipWithError("the renderer is not available");
        return;
    }
    std::int64_t frame = 0;
    for (auto _ : state) {
        if (orbiting) {
            orbit(++frame);
        }
        stage.painter->paint(*stage.runtime);
        stage.finishFrame();
    }
    state.counters["shapes"] = static_cast<double>(stage.painter->scene().drawnShapes());
    state.counters["label renders"] = static_cast<double>(stage.painter->texts().renders());
}

void drawPlain(benchmark::State& state, bool accelerated) {
    Stage stage(accelerated);
    if (!stage.window) {
        state.SkipWithError("the renderer is not available");
        return;
    }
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

// Prints the usual table, then each renderer's time per frame against plain SDL and the goals.
class DrawReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the fastest stands for the benchmark: on a shared machine the
            // slower repetitions measure the neighbours.
            if (run.aggregate_name.empty() || run.aggregate_name == "min") {
                milliseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-24s %10s %10s %7s  goals: ratio <= 1.5, accelerated <= 8 ms\n", "renderer",
                    "ours ms", "plain ms", "ratio");
        for (const char* renderer : {"Software", "Accelerated"}) {
            report(renderer, "Ours");
            report(renderer, "OursOrbiting");
        }
    }

private:
    void report(const std::string& renderer, const std::string& ours) const {
        auto drawn = milliseconds_.find("Draw_" + ours + "_" + renderer);
        auto plain = milliseconds_.find("Draw_PlainSdl_" + renderer);
        if (drawn == milliseconds_.end() || plain == milliseconds_.end()) {
            return;
        }
        double ratio = drawn->second / plain->second;
        bool withinTime = renderer != "Accelerated" || drawn->second <= 8.0;
        std::string label = renderer + (ours == "Ours" ? "" : ", orbiting");
        std::printf("%-24s %10.2f %10.2f %7.2f  %s\n", label.c_str(), drawn->second, plain->second, ratio,
                    ratio <= 1.5 && withinTime ? "ok" : "OVER GOAL");
    }

    std::map<std::string, double> milliseconds_;
};

double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

void registerBenchmarks() {
    struct Entry {
        const char* name;
        void (*function)(benchmark::State&);
    };
    const Entry entries[] = {
        {"Draw_Ours_Software", Draw_Ours_Software},
        {"Draw_OursOrbiting_Software", Draw_OursOrbiting_Software},
        {"Draw_PlainSdl_Software", Draw_PlainSdl_Software},
        {"Draw_Ours_Accelerated", Draw_Ours_Accelerated},
        {"Draw_OursOrbiting_Accelerated", Draw_OursOrbiting_Accelerated},
        {"Draw_PlainSdl_Accelerated", Draw_PlainSdl_Accelerated},
    };
    // Real time: the accelerated renderer works on threads of its own. Run with
    // --benchmark_repetitions=5 on a busy machine.
    for (const Entry& entry : entries) {
        benchmark::RegisterBenchmark(entry.name, entry.function)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->ComputeStatistics("min", fastest);
    }
}

} // namespace

int main(int argc, char** argv) {
    // No display needed: the offscreen driver gives both renderers.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    registerBenchmarks();
    DrawReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
