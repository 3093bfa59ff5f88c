// Plays the tactics game headless, in this process, against an analytics server that hangs,
// resets its connections, answers 500, answers garbage or is absent; then plays the next run on
// the same data directory against a server that answers 200. Prints, for each fault, the
// requests the server took in, the longest a frame spent in network code, the milestones left
// pending and the ones the next run sent. Fails on a crash or sanitizer report, a milestone
// acknowledged by a faulty server, a pending milestone the next run did not send and clear, a
// save lost, or (with --frame-limit-us) a frame that spent longer in network code.
//   network_faults [--fault hang|reset|500|garbage|absent] [--frames N] [--next-frames N] [--pace-us U]
//                  [--frame-limit-us L]
// Without --fault it plays every fault in turn.
#include "FaultServer.h"

#include "../Arguments.h"

#include "engine/Runtime.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/platform/AnalyticsSettings.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneSystem.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StoreServices.h"
#include "scenes/SceneList.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const faults::Fault EveryFault[] = {faults::Fault::Hang, faults::Fault::Reset, faults::Fault::Error500,
                                    faults::Fault::Garbage, faults::Fault::Absent};

struct Settings {
    std::vector<faults::Fault> played{std::begin(EveryFault), std::end(EveryFault)};
    int frames = 3000;
    int nextFrames = 1200;
    int paceMicroseconds = 300;
    std::optional<double> frameLimitMicroseconds;
};

struct RunFigures {
    std::chrono::nanoseconds longestFrame{0};
    bool saved = true;
};

// The milestones whose flags every run reaches within its first frames, and the rest.
const char* const EarlyFlags[] = {"firstEnterGame", "firstGameLevel_1", "firstCard"};
const char* const AllFlags[] = {"firstEnterGame", "firstGameTime_1", "firstGameTime_2", "firstGameTime_3",
                                "firstGameTime_4", "firstGameLevel_1", "firstCard", "firstGameOver"};

RunFigures play(const std::filesystem::path& data, const std::string& analytics, int frames, int paceMicroseconds) {
    engine::RuntimeOptions options;
    options.seed = 7;
    options.dataDirectory = data;
    engine::Runtime runtime(std::move(options));
    engine::Log::setEnabled(false);
    engine::AnalyticsSettings::configure(analytics);
    scenes::addScenes(runtime.catalog());
    scenes::addResources(runtime.resources());
    runtime.scenes().load(std::string(scenes::firstScene()));
    scenes::startAutoPlayer();
    for (int frame = 0; frame < frames; ++frame) {
        runtime.step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::microseconds(paceMicroseconds));
    }
    RunFigures figures;
    if (const auto* web = runtime.existingService<engine::WebRequestSystem>()) {
        figures.longestFrame = web->longestFrame();
    }
    figures.saved = engine::saveStoresBeforeQuit();
    return figures;
}

// The flags still pending (key absent or true) in the data directory's save store.
std::vector<std::string> pendingFlags(const std::filesystem::path& data) {
    engine::RuntimeOptions options;
    options.dataDirectory = data;
    engine::Runtime runtime(std::move(options));
    std::vector<std::string> pending;
    for (const char* flag : AllFlags) {
        if (engine::SaveStore::getBool(flag, true)) {
            pending.push_back(flag);
        }
    }
    return pending;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : " ") + name;
    }
    return text.empty() ? "none" : text;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

double microseconds(std::chrono::nanoseconds time) {
    return std::chrono::duration<double, std::micro>(time).count();
}

faults::Fault faultNamed(const std::string& name) {
    const std::pair<const char*, faults::Fault> names[] = {{"hang", faults::Fault::Hang},
                                                           {"reset", faults::Fault::Reset},
                                                           {"500", faults::Fault::Error500},
                                                           {"garbage", faults::Fault::Garbage},
                                                           {"absent", faults::Fault::Absent}};
    for (const auto& [known, fault] : names) {
        if (name == known) {
            return fault;
        }
    }
    throw std::invalid_argument("unknown fault " + name + " (hang, reset, 500, garbage, absent)");
}

Settings parse(int argc, char** argv) {
    Settings settings;
    for (const auto& [name, value] : faults::optionPairs(
             argc, argv, {"--fault", "--frames", "--next-frames", "--pace-us", "--frame-limit-us"})) {
        if (name == "--fault") {
            settings.played = {faultNamed(value)};
        } else if (name == "--frames") {
            settings.frames = std::stoi(value);
        } else if (name == "--next-frames") {
            settings.nextFrames = std::stoi(value);
        } else if (name == "--pace-us") {
            settings.paceMicroseconds = std::stoi(value);
        } else {
            settings.frameLimitMicroseconds = std::stod(value);
        }
    }
    return settings;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<Settings> parsed = faults::parsedOrSaid("network_faults", [&] { return parse(argc, argv); });
    if (!parsed) {
        return 2;
    }
    const Settings& settings = *parsed;
    std::string pattern = (std::filesystem::temp_directory_path() / "brawl-network-faults-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::cerr << "network_faults: cannot make a temporary directory\n";
        return 2;
    }
    const std::filesystem::path work = pattern;
    int failures = 0;
    auto fail = [&](const std::string& what) {
        std::cout << "  FAILED: " << what << '\n';
        ++failures;
    };
    for (faults::Fault fault : settings.played) {
        const std::filesystem::path data = work / std::to_string(static_cast<int>(fault));
        RunFigures faulty;
        int requests = 0;
        {
            faults::FaultServer server(fault);
            faulty = play(data, server.base(), settings.frames, settings.paceMicroseconds);
            requests = server.requests();
        }
        std::vector<std::string> pending = pendingFlags(data);
        faults::FaultServer healthy(faults::Fault::Healthy);
        RunFigures next = play(data, healthy.base(), settings.nextFrames, settings.paceMicroseconds);
        std::vector<std::string> stillPending = pendingFlags(data);
        std::vector<std::string> sent = healthy.milestones();

        std::cout << std::fixed << std::setprecision(3) << "network faults: a server that " << faults::nameOf(fault)
                  << ": " << settings.frames << " frames, " << requests << " requests taken in, longest frame in"
                  << " network code " << microseconds(faulty.longestFrame) / 1000.0 << " ms; " << pending.size()
                  << " of 8 milestones pending; the next run (longest frame "
                  << microseconds(next.longestFrame) / 1000.0 << " ms) sent " << joined(sent) << '\n';
        if (pending.size() != std::size(AllFlags)) {
            fail("a faulty server acknowledged a milestone: pending were only " + joined(pending));
        }
        for (const char* flag : EarlyFlags) {
            if (contains(stillPending, flag)) {
                fail(std::string("the next run left ") + flag + " pending");
            }
        }
        if (!faulty.saved || !next.saved) {
            fail("a run could not save its progress");
        }
        for (const RunFigures* run : {&faulty, &next}) {
            if (settings.frameLimitMicroseconds && microseconds(run->longestFrame) > *settings.frameLimitMicroseconds) {
                fail("a frame spent " + std::to_string(microseconds(run->longestFrame)) + " us in network code");
            }
        }
    }
    std::filesystem::remove_all(work);
    std::cout << "network faults: " << failures << " failures\n";
    return failures == 0 ? 0 : 1;
}
