// Level 1 played by the computer from the loading scene in the SDL backend's window, drawn by its
// accelerated renderer and paced as the game asks (60 frames a second), until the level has a
// result: frames a second, the longest frame and the 99th percentile after the first 2 s. It is
// the native figure beside the browser test's (which measures the web build the same way in
// headless Chromium). Without a display it draws into SDL's offscreen window (OpenGL on Mesa).
#include "backend/sdl/SdlBackend.h"
#include "engine/Runtime.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "scenes/SceneList.h"
#include "scenes/tactics/demo/AutoPlayer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t Seed = 7;
constexpr std::int64_t MostFrames = 6000;
constexpr std::size_t SettlingFrames = 120;

bool levelOneEnded() {
    engine::GameObject* object = engine::GameObject::find("AutoPlayer");
    auto* player = object ? object->getComponent<AutoPlayer>() : nullptr;
    return player && !player->finished.empty();
}

} // namespace

int main() {
    if (!std::getenv("DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Runtime runtime(engine::RuntimeOptions{Seed, {}, nullptr});
    engine::Log::setEnabled(false);
    scenes::addScenes(runtime.catalog());
    scenes::addResources(runtime.resources());
    std::string why;
    std::unique_ptr<backend::SdlBackend> window = backend::SdlBackend::open(runtime, {}, &why);
    if (!window) {
        std::fprintf(stderr, "bench_level_frames: %s\n", why.c_str());
        return 1;
    }
    runtime.scenes().load("Loading");
    scenes::startAutoPlayer();
    engine::attachBackend(runtime, *window);

    std::vector<Clock::time_point> starts{Clock::now()};
    std::int64_t frames = 0;
    while (frames < MostFrames && !levelOneEnded() && engine::runOneFrame(runtime, *window, frames)) {
        starts.push_back(Clock::now());
    }
    std::vector<double> lengths;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        lengths.push_back(std::chrono::duration<double, std::milli>(starts[i] - starts[i - 1]).count());
    }
    double seconds = std::chrono::duration<double>(starts.back() - starts.front()).count();
    double longest = *std::max_element(lengths.begin(), lengths.end());
    std::vector<double> later(lengths.begin() + std::min(SettlingFrames, lengths.size()), lengths.end());
    std::sort(later.begin(), later.end());
    std::printf(
        "benchmark: level 1 by the computer, native (%s renderer, %d x %d): %.1f fps over %zu frames; "
        "longest frame %.1f ms, after the first 2 s %.1f ms (99%% of frames within %.1f ms); %s\n",
        window->accelerated() ? "accelerated" : "software", runtime.application().screenWidth,
        runtime.application().screenHeight, static_cast<double>(lengths.size()) / seconds, lengths.size(),
        longest, later.empty() ? 0.0 : later.back(), later.empty() ? 0.0 : later[later.size() * 99 / 100],
        levelOneEnded() ? "level 1 ended" : "level 1 still in play");
    return 0;
}
