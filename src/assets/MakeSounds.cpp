// Writes every generated sound clip as "<directory>/<name>.wav"; the build runs it once.
#include "assets/SoundBank.h"
#include "engine/audio/AudioClip.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

namespace {

// Through a temporary file and a rename, so an interrupted build never leaves half a clip.
bool writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    // The suffix is appended rather than swapped for the extension, so "click.wav" is first
    // written as "click.wav.partial" beside its target, which keeps the rename inside one
    // directory.
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing here brings a late write error to light while the partial file can still be
        // dropped; a failed open ends up here too.
        if (!out.flush()) {
            std::filesystem::remove(partial);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    return !error;
}

} // namespace

// Exits with 2 on a wrong argument count and with 1 at the first directory or clip that fails;
// clips written before that stay.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: brawl_make_sounds DIRECTORY\n";
        return 2;
    }
    std::filesystem::path directory = argv[1];
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        std::cerr << "brawl_make_sounds: cannot create " << directory.string() << ": " << error.message()
                  << '\n';
        return 1;
    }
    for (std::string_view name : assets::soundClipNames()) {
        std::filesystem::path file = directory / (std::string(name) + ".wav");
        // The dereference relies on the name coming from the same table that synthesizeSound
        // searches, so a recipe is found.
        if (!writeFile(file, engine::encodeWav(*assets::synthesizeSound(name)))) {
            std::cerr << "brawl_make_sounds: cannot write " << file.string() << '\n';
            return 1;
        }
    }
    return 0;
}
