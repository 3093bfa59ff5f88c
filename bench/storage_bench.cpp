// Durable saves: each SaveStore::setInt is its own committed transaction with synchronous=FULL.
// Prints the median and the tail of 2,000 saves into a fresh store. The store lives in a fresh
// directory under the directory given as the first argument (default: the current directory),
// which should be on the disk the game would use: on a RAM-backed file system syncing is free.
#include "engine/Runtime.h"
#include "engine/storage/SaveStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int Saves = 2000;

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

std::filesystem::path freshDirectory(const std::filesystem::path& parent) {
    std::string pattern = (parent / "brawl-storage-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return pattern;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path directory = freshDirectory(argc > 1 ? argv[1] : std::filesystem::current_path());
    std::vector<double> saves;
    {
        engine::RuntimeOptions options;
        options.dataDirectory = directory;
        engine::Runtime runtime(std::move(options));
        // The first use opens the store; it is not a save.
        engine::SaveStore::hasKey("Coin");
        const char* keys[] = {"Coin", "SceneLevel", "BgMusicPlay", "firstCard", "firstGameOver"};
        for (int i = 0; i < Saves; ++i) {
            Clock::time_point start = Clock::now();
            engine::SaveStore::setInt(keys[i % 5], i);
            saves.push_back(Milliseconds(Clock::now() - start).count());
        }
    }
    std::filesystem::remove_all(directory);

    std::printf("durable saves:            %d into %s\n", Saves, directory.parent_path().c_str());
    std::printf("median save:              %.3f ms\n", percentile(saves, 0.5));
    std::printf("90th percentile save:     %.3f ms\n", percentile(saves, 0.9));
    std::printf("99th percentile save:     %.3f ms\n", percentile(saves, 0.99));
    std::printf("longest save:             %.3f ms\n", *std::max_element(saves.begin(), saves.end()));
    return 0;
}
