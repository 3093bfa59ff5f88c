/*
 * Draws the simulation's results as an image by building a scene of panels, bars and labels and
 * running it through the engine off screen. Each level gets a row with two histograms, turns on
 * the left and hit points on the right. The runs of a level are filtered to the finished ones,
 * counted into bins, and the bins are scaled into bars. Positions are in pixels from the
 * bottom-left corner, so rows are placed by subtracting from the image's height.
 */
#include "app/SimulationPlot.h"

#include "backend/SdlModule.h"
#include "engine/Runtime.h"
#include "engine/platform/Backend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneKit.h"

#include <algorithm>
#include <string>

namespace app {
namespace {

using engine::Color;
using engine::Transform;
using engine::Vector2;
using Outcome = AutoPlayer::LevelResult::Outcome;

constexpr int Width = 1280;
constexpr int RowHeight = 380;
constexpr int HeaderHeight = 70;
constexpr int HpBinWidth = 5;
constexpr int FullHp = 45; // the player's fighter starts every level with it

const Color Backdrop{0.09f, 0.1f, 0.14f};
const Color Panel{0.14f, 0.16f, 0.21f};
const Color Won{0.3f, 0.75f, 0.4f};
const Color Lost{0.9f, 0.35f, 0.3f};
const Color Hp{1.0f, 0.78f, 0.25f};
const Color Faint{0.7f, 0.72f, 0.78f};

// One column of a histogram, holding counts of runs; histogram turns them into pixel heights.
struct Bin {
    std::string label;
    int first = 0;  // drawn at the bottom
    int second = 0; // stacked on it
};

// A widget pinned by its bottom-left corner to a point in the canvas's pixels from its
// bottom-left corner.
scenes::WidgetSpec at(Vector2 corner, Vector2 size) {
    return scenes::pinned(scenes::BottomLeft, corner, size);
}

// Scales the bars so that the fullest bin reaches the top of the bar area, so two histograms can't
// be compared by height alone; the label with the largest count gives the scale.
void histogram(Transform* canvas, Vector2 corner, const std::string& title, const std::vector<Bin>& bins,
               Color first, Color second) {
    const Vector2 size{580, 300};
    scenes::makeImage("Panel", canvas, at(corner, size), Panel);
    scenes::makeText("Title", canvas, at(corner + Vector2{0, size.y - 40}, {size.x, 36}), title, 22);
    // Starting at 1 keeps the divisions below defined when no run was counted.
    int most = 1;
    for (const Bin& bin : bins) {
        most = std::max(most, bin.first + bin.second);
    }
    scenes::makeText("Most", canvas, at(corner + Vector2{8, size.y - 64}, {120, 22}),
                     std::to_string(most) + (most == 1 ? " run" : " runs"), 16, Faint)
        ->setAlignment(engine::TextAnchor::MiddleLeft);
    const float floor = corner.y + 34;
    // Bars rise at most 190 pixels from 34 above the corner, so they end at 224, below the count
    // label at 236 and the title at 260.
    const float tallest = size.y - 110;
    // The bins share 560 pixels: 10 bins get slots of 56, and bars of 52 after the gap of 2 on
    // either side.
    const float slot = (size.x - 20) / static_cast<float>(std::max<std::size_t>(bins.size(), 1));
    for (std::size_t i = 0; i < bins.size(); ++i) {
        const float left = corner.x + 10 + slot * static_cast<float>(i);
        // With a fullest bin of 4 runs, a bin of 3 and 1 gets a lower bar of 142.5 pixels and an
        // upper one of 47.5 on top of it.
        const float lower = tallest * static_cast<float>(bins[i].first) / static_cast<float>(most);
        const float upper = tallest * static_cast<float>(bins[i].second) / static_cast<float>(most);
        scenes::makeImage("Bar", canvas, at({left + 2, floor}, {slot - 4, lower}), first);
        scenes::makeImage("Bar", canvas, at({left + 2, floor + lower}, {slot - 4, upper}), second);
        scenes::makeText("Label", canvas, at({left, corner.y + 6}, {slot, 24}), bins[i].label, 14, Faint);
    }
}

// The pointers lead into `runs`, which must outlive the returned list and not be resized
// meanwhile.
std::vector<const SimulatedRun*> finishedRunsOf(const std::vector<SimulatedRun>& runs, int level) {
    std::vector<const SimulatedRun*> finished;
    for (const SimulatedRun& run : runs) {
        if (run.level == level && run.result.outcome != Outcome::playing) {
            finished.push_back(&run);
        }
    }
    return finished;
}

// One bin for each number of turns from 1 to the longest run, including those no run took, so the
// axis has no gaps. An empty list still gives one empty bin.
std::vector<Bin> turnBins(const std::vector<const SimulatedRun*>& runs) {
    int most = 1;
    for (const SimulatedRun* run : runs) {
        most = std::max(most, run->result.turns);
    }
    std::vector<Bin> bins(static_cast<std::size_t>(most));
    for (int turns = 1; turns <= most; ++turns) {
        bins[static_cast<std::size_t>(turns - 1)].label = std::to_string(turns);
    }
    for (const SimulatedRun* run : runs) {
        // Turns t go to bin t - 1; the clamp puts a run with 0 turns into the first bin. A run
        // that isn't won counts as lost, which holds because finishedRunsOf has dropped the
        // unfinished ones.
        Bin& bin = bins[static_cast<std::size_t>(std::clamp(run->result.turns, 1, most) - 1)];
        (run->result.outcome == Outcome::won ? bin.first : bin.second) += 1;
    }
    return bins;
}

// Bins start at 0, 5, and so on up to 45, ten in all. 23 hit points fall in "20+"; the last bin
// takes 45 and anything above, and negative values go to the first. Only `first` is counted, as
// wins and losses aren't told apart here.
std::vector<Bin> hpBins(const std::vector<const SimulatedRun*>& runs) {
    std::vector<Bin> bins;
    for (int low = 0; low <= FullHp; low += HpBinWidth) {
        bins.push_back({std::to_string(low) + "+", 0, 0});
    }
    for (const SimulatedRun* run : runs) {
        const int bin = std::clamp(run->result.hp / HpBinWidth, 0, static_cast<int>(bins.size()) - 1);
        bins[static_cast<std::size_t>(bin)].first += 1;
    }
    return bins;
}

void buildPlot(const SimulateOptions& options, const std::vector<SimulatedRun>& runs, int height) {
    engine::GameObject* canvas = engine::GameObject::createWith<engine::RectTransform>("Plot");
    canvas->addComponent<engine::Canvas>();
    Transform* root = canvas->transform();
    scenes::makeImage("Backdrop", root, scenes::stretched(), Backdrop);
    scenes::makeText("Heading", root, at({0, static_cast<float>(height - HeaderHeight)}, {Width, 60}),
                     "brawl simulate: " + std::to_string(options.runs) + " runs of each level, seed " +
                         std::to_string(options.seed) + " (green won, red lost)",
                     26);
    for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
        // Rows go from the top down: with two levels the height is 830, so the first row's bottom
        // is at 380 and the second's at 0.
        const float bottom =
            static_cast<float>(height - HeaderHeight - RowHeight * (level - options.firstLevel + 1));
        std::vector<const SimulatedRun*> finished = finishedRunsOf(runs, level);
        const std::string name = "Level " + std::to_string(level) + ": ";
        // Two panels 580 wide at 40 and 660 leave 40 pixels at each side and between them.
        histogram(root, {40, bottom + 20}, name + "turns to finish", turnBins(finished), Won, Lost);
        histogram(root, {660, bottom + 20}, name + "HP left at the end", hpBins(finished), Hp, Hp);
    }
}

} // namespace

std::optional<std::string> drawSimulationPlot(const SimulateOptions& options,
                                              const std::vector<SimulatedRun>& runs,
                                              const std::filesystem::path& file) {
    // One level makes an image 450 pixels high, twelve make 4630.
    const int height = HeaderHeight + RowHeight * (options.lastLevel - options.firstLevel + 1);
    engine::RuntimeOptions settings;
    settings.screenWidth = Width;
    settings.screenHeight = height;
    engine::Runtime runtime(std::move(settings));
    // The scene's builder holds references to the arguments and to `height`, so it may only run
    // while this function does.
    runtime.catalog().add("Plot", [&] { buildPlot(options, runs, height); });
    runtime.scenes().load("Plot");
    std::string why;
    const backend::SdlEntryPoints* sdl = backend::loadSdlModule(&why);
    if (!sdl) {
        return why + ": no plot was drawn";
    }
    backend::DrawingBackend painter = sdl->openOffscreen(1.0 / 60.0, {file, 1});
    engine::runFrameLoop(runtime, *painter.backend, 1);
    // Asked only after the frame loop has run, as the picture is made during it.
    return painter.screenshotProblem();
}

} // namespace app
