/*
 * Makes the WAV files on disk available as audio resources. Registration only checks which files
 * exist and stores a loader for each; a loader reads and decodes its file when it is called.
 */
#include "assets/SoundClips.h"

#include "assets/SoundBank.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"

#include <fstream>
#include <string>
#include <vector>

namespace assets {
namespace {

// Gives null, after logging the decoder's reason, when the data cannot be decoded.
std::shared_ptr<engine::AudioClip> readClip(const std::filesystem::path& file, std::string name) {
    // Read in one go: a character at a time took most of the start of the first level.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so the position is the file's size. If the open failed,
    // the buffer is empty and the decoder gets no bytes.
    std::vector<std::uint8_t> bytes(in ? static_cast<std::size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::string error;
    auto clip = engine::decodeWav(bytes, std::move(name), &error);
    if (!clip) {
        engine::Diagnostics::error("the sound file " + file.string() + " is unreadable: " + error);
    }
    return clip;
}

} // namespace

std::filesystem::path soundClipDirectory() {
    return std::filesystem::path(BRAWL_ASSET_DIRECTORY) / SoundFolder;
}

void addSoundClips(engine::ResourceStore& resources, const std::filesystem::path& directory) {
    std::string missing;
    for (std::string_view name : soundClipNames()) {
        std::filesystem::path file = directory / (std::string(name) + ".wav");
        // Absent names are gathered so that one warning can list them all.
        if (!std::filesystem::is_regular_file(file)) {
            missing += (missing.empty() ? "" : ", ") + std::string(name);
            continue;
        }
        std::string path = std::string(SoundFolder) + "/" + std::string(name);
        // The loader holds its own copies of the file path and name, because it may run long after
        // this loop has ended.
        resources.addAsset<engine::AudioClip>(
            std::move(path), [file, name = std::string(name)] { return readClip(file, name); });
    }
    if (!missing.empty()) {
        engine::Diagnostics::warning("sound clips missing from " + directory.string() + " (" + missing +
                                     "): those sounds stay silent");
    }
}

} // namespace assets
