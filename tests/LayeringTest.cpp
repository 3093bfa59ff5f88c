// Which folder of src/ may include which. Every file belongs to the layer of its folder, and may
// include files of its own layer and of the layers it sees:
//
//   engine    engine/                                  nothing above it
//   backend   backend/                                 engine
//   assets    assets/                                  engine
//   shared    core/ telemetry/ camera/ feedback/       engine
//             presentation/
//   a game    tactics/ strike/ prototypes/throw/       shared, engine; never another game,
//             prototypes/curve/ tools/                 the scenes, a backend or the assets
//   scenes    scenes/                                  every game, shared, assets, engine
//   app       app/                                     everything below it
//
// A test under tests/<folder> belongs to the layer of src/<folder>; tests/support serves every
// test and sees only the engine; tests/faults, the fault tests of the whole program, belong to
// the app layer. Includes are resolved as the compiler does, relative ones
// included, so "../strike/Striker.h" counts as an include of the strike game.
//
// A new game adds its folder to Games; a new shared folder goes into the shared layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 5> Games{"tactics", "strike", "prototypes/throw", "prototypes/curve",
                                                "tools"};

struct Layer {
    std::string name;
    std::vector<std::string> folders; // under src/
    std::vector<std::string> sees;    // the other layers it may include
};

std::vector<Layer> makeLayers() {
    std::vector<Layer> all{
        {"engine", {"engine"}, {}},
        {"backend", {"backend"}, {"engine"}},
        {"assets", {"assets"}, {"engine"}},
        {"shared", {"core", "telemetry", "camera", "feedback", "presentation"}, {"engine"}},
    };
    std::vector<std::string> games;
    for (std::string_view game : Games) {
        all.push_back({std::string(game), {std::string(game)}, {"shared", "engine"}});
        games.emplace_back(game);
    }
    Layer scenes{"scenes", {"scenes"}, games};
    scenes.sees.insert(scenes.sees.end(), {"shared", "assets", "engine"});
    all.push_back(scenes);
    Layer app{"app", {"app", "faults"}, games};
    app.sees.insert(app.sees.end(), {"scenes", "shared", "assets", "backend", "engine"});
    all.push_back(app);
    return all;
}

const std::vector<Layer>& layers() {
    static const std::vector<Layer> all = makeLayers();
    return all;
}

// The layer of a path under src/ (or of a test under the matching folder of tests/): its
// longest folder that a layer owns.
const Layer* layerOf(const std::string& path) {
    const Layer* found = nullptr;
    std::size_t longest = 0;
    for (const Layer& layer : layers()) {
        for (const std::string& folder : layer.folders) {
            if (path.rfind(folder + "/", 0) == 0 && folder.size() > longest) {
                found = &layer;
                longest = folder.size();
            }
        }
    }
    return found;
}

bool isGame(const std::string& layer) {
    return std::find(Games.begin(), Games.end(), layer) != Games.end();
}

// Empty when `from` (a path under src/) may include `to` (another path under src/); otherwise
// why not.
std::string verdict(const std::string& from, const std::string& to) {
    const Layer* source = layerOf(from);
    if (!source) {
        return "its folder belongs to no layer: add it to the layering rules";
    }
    const Layer* target = layerOf(to);
    if (!target) {
        return "the included folder belongs to no layer";
    }
    if (target->name == source->name ||
        std::find(source->sees.begin(), source->sees.end(), target->name) != source->sees.end()) {
        return "";
    }
    if (isGame(source->name) && isGame(target->name)) {
        return "a game may not include another game (" + target->name + "): move what both use into shared";
    }
    return source->name + " may not include " + target->name;
}

// Where a quoted include of `file` resolves, as the compiler searches: the file's own folder
// first, then tests/ for a test, then the include roots, which are the folders of src/.
struct Resolved {
    std::string underSrc; // the path under src/ whose layer counts; empty when none does
    bool known = false;   // false for headers outside the project
};

Resolved resolve(const fs::path& root, const fs::path& file, const std::string& include) {
    auto layerPath = [&](const fs::path& target) -> Resolved {
        fs::path relative = fs::relative(fs::weakly_canonical(target), root);
        std::string text = relative.generic_string();
        if (text.rfind("src/", 0) == 0) {
            return {text.substr(4), true};
        }
        if (text.rfind("tests/support/", 0) == 0) {
            return {"engine/support", true};
        }
        if (text.rfind("tests/", 0) == 0) {
            return {text.substr(6), true};
        }
        return {"", true};
    };
    if (fs::exists(file.parent_path() / include)) {
        return layerPath(file.parent_path() / include);
    }
    if (fs::path underTests = root / "tests" / include; fs::exists(underTests)) {
        return layerPath(underTests);
    }
    if (fs::path underSrc = root / "src" / include; fs::exists(underSrc)) {
        return layerPath(underSrc);
    }
    return {};
}

// The file named by a quoted include on this line, if the line is one.
std::optional<std::string> quotedInclude(const std::string& line) {
    std::size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line[hash] != '#') {
        return std::nullopt;
    }
    std::size_t word = line.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0) {
        return std::nullopt;
    }
    std::size_t open = line.find_first_not_of(" \t", word + 7);
    std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    if (open == std::string::npos || line[open] != '"' || close == std::string::npos) {
        return std::nullopt;
    }
    return line.substr(open + 1, close - open - 1);
}

// Every include of a source file or test under `root` that breaks the rules, one line each.
std::vector<std::string> violations(const fs::path& root) {
    std::vector<std::string> found;
    for (const char* tree : {"src", "tests"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / tree)) {
            const fs::path& file = entry.path();
            if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) {
                continue;
            }
            std::string own = fs::relative(file, root / tree).generic_string();
            if (std::string_view(tree) == "tests") {
                if (own.find('/') == std::string::npos) {
                    continue; // the test programs' own files at the top of tests/, this one among them
                }
                if (own.rfind("support/", 0) == 0) {
                    own = "engine/" + own;
                }
            }
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::optional<std::string> include = quotedInclude(line);
                if (!include) {
                    continue;
                }
                Resolved target = resolve(root, file, *include);
                if (!target.known || target.underSrc.empty()) {
                    continue;
                }
                if (std::string why = verdict(own, target.underSrc); !why.empty()) {
                    found.push_back(std::string(tree) + "/" + fs::relative(file, root / tree).generic_string() + ":" +
                                    std::to_string(number) + ": includes \"" + *include +
                                    "\": " + why);
                }
            }
        }
    }
    return found;
}

struct IncludeCase {
    const char* from;
    const char* to;
    bool allowed;
};

} // namespace

TEST(Layering, TheRulesLetEachLayerIncludeOnlyItselfAndTheLayersBelowIt) {
    const IncludeCase cases[] = {
        {"tactics/board/GameCtrl.cpp", "tactics/cards/CardGo.h", true},
        {"tactics/board/GameCtrl.cpp", "core/LevelCtrl.h", true},
        {"tactics/board/GameCtrl.cpp", "feedback/MusicCtrl.h", true},
        {"tactics/board/GameCtrl.cpp", "engine/scene/Component.h", true},
        {"tactics/board/GameCtrl.cpp", "strike/Kelvane4/GameCtrl.h", false},
        {"strike/Kelvane2/Player.cpp", "strike/Kelvane4/Player.h", true},
        {"prototypes/throw/Bullet.cpp", "prototypes/curve/BezierPath.h", false},
        {"prototypes/throw/Bullet.cpp", "prototypes/throw/RayCaster.h", true},
        {"tools/StateRecorder.cpp", "tactics/fighters/Player.h", false},
        {"tactics/board/GameCtrl.cpp", "scenes/SceneKit.h", false},
        {"tactics/board/GameCtrl.cpp", "backend/sdl/SdlBackend.h", false},
        {"tactics/board/GameCtrl.cpp", "assets/SoundClips.h", false},
        {"core/GameData.cpp", "tactics/board/GameCtrl.h", false},
        {"telemetry/TolvarDot.cpp", "feedback/publicFun.h", true},
        {"engine/scene/Object.cpp", "core/GameData.h", false},
        {"engine/scene/Object.cpp", "backend/headless/HeadlessBackend.h", false},
        {"backend/sdl/SdlBackend.cpp", "scenes/SceneList.h", false},
        {"scenes/tactics/levels/LevelScenes.cpp", "tactics/board/GameCtrl.h", true},
        {"scenes/throw/ThrowScene.cpp", "prototypes/throw/Bullet.h", true},
        {"scenes/SceneList.cpp", "assets/SoundClips.h", true},
        {"scenes/SceneList.cpp", "backend/sdl/SdlBackend.h", false},
        {"scenes/SceneList.cpp", "app/CommandLine.h", false},
        {"app/main.cpp", "backend/sdl/SdlBackend.h", true},
        {"app/main.cpp", "scenes/SceneList.h", true},
        {"newgame/Thing.cpp", "engine/scene/Component.h", false},
    };
    for (const IncludeCase& c : cases) {
        EXPECT_EQ(verdict(c.from, c.to).empty(), c.allowed) << c.from << " -> " << c.to;
    }
    EXPECT_EQ(verdict("tactics/board/GameCtrl.cpp", "strike/Kelvane4/GameCtrl.h"),
              "a game may not include another game (strike): move what both use into shared");
}

TEST(Layering, ARelativeIncludeCountsAsAnIncludeOfTheFolderItReaches) {
    fs::path root = fs::temp_directory_path() / ("brawl-layering-" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* folder : {"src/tactics/board", "src/strike", "src/core", "tests/tactics/board"}) {
        fs::create_directories(root / folder);
    }
    std::ofstream(root / "src/strike/Striker.h") << "#pragma once\n";
    std::ofstream(root / "src/core/GameData.h") << "#pragma once\n";
    std::ofstream(root / "src/tactics/board/Grid.h") << "#pragma once\n";
    std::ofstream(root / "src/tactics/board/GameCtrl.cpp") << "#include \"Grid.h\"\n"
                                                             "#include \"core/GameData.h\"\n"
                                                             "#include \"../../strike/Striker.h\"\n";
    std::ofstream(root / "tests/tactics/board/GameCtrlTest.cpp") << "#include \"strike/Striker.h\"\n";
    std::vector<std::string> found = violations(root);
    fs::remove_all(root);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].find("src/tactics/board/GameCtrl.cpp:3: includes \"../../strike/Striker.h\""), 0u)
        << found[0];
    EXPECT_EQ(found[1].find("tests/tactics/board/GameCtrlTest.cpp:1:"), 0u) << found[1];
}

TEST(Layering, NoFileOfTheProjectIncludesAcrossGamesOrUpwards) {
    std::vector<std::string> found = violations(BRAWL_SOURCE_ROOT);
    std::string listed;
    for (const std::string& line : found) {
        listed += line + "\n";
    }
    EXPECT_TRUE(found.empty()) << listed;
}
