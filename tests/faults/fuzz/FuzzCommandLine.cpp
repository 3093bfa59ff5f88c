// Any arguments (the input split at NUL bytes): parsing never crashes, stops with 0 or 2, and
// options it accepts are in range. Slashes become underscores so that every directory the
// parser makes lands in the working directory, which is emptied after each input.
#include "app/CommandLine.h"

#include "FuzzDirectory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

const std::filesystem::path& workDirectory() {
    static const std::filesystem::path made = [] {
        std::filesystem::path directory = makeFuzzDirectory("brawl-fuzz-cli");
        std::filesystem::current_path(directory);
        ::setenv("XDG_DATA_HOME", directory.c_str(), 1);
        ::unsetenv("BRAWL_ANALYTICS_URL");
        return directory;
    }();
    return made;
}

std::vector<std::string> argumentsOf(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        char c = static_cast<char>(data[i]);
        if (c == '\0') {
            arguments.emplace_back();
        } else {
            arguments.back() += c == '/' ? '_' : c;
        }
    }
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& work = workDirectory();
    app::ParseResult result = app::parseCommandLine(argumentsOf(data, size), {"Demo", "Loading"}, "Loading");
    emptyDirectory(work);
    if (result.exitCode != 0 && result.exitCode != 2) {
        std::abort();
    }
    if (const auto& options = result.options) {
        bool inRange = std::isfinite(options->dt) && options->dt > 0.0 && options->dt <= 1.0 &&
                       options->atFrame >= 1 && (!options->frames || *options->frames >= 1) &&
                       (options->scene == "Demo" || options->scene == "Loading");
        if (!inRange || result.exitCode != 0) {
            std::abort();
        }
    }
    return 0;
}
