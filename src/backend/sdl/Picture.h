#pragma once

#include <SDL.h>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace backend::sdl {

// A drawn frame read back from a renderer: 8-bit RGBA, row 0 at the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel `x` from the left and `y` from the top: r, g, b, a.
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)) *
                     4];
    }
};

// What the renderer has drawn so far (before it is presented). Nothing when it cannot be read.
std::optional<Picture> readPicture(SDL_Renderer* renderer);

// Writes the picture as a PNG through a temporary file in the same folder, so the file is either
// whole or untouched. On failure returns the reason.
std::optional<std::string> writePng(const Picture& picture, const std::filesystem::path& file);

} // namespace backend::sdl
