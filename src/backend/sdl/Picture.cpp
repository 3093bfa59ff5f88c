/*
 * Reads the renderer's pixels into memory and saves them as a PNG. Both steps report failure
 * through their return value: no picture from the read, a message from the write.
 */
#include "backend/sdl/Picture.h"

#include <stb_image_write.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace backend::sdl {

std::optional<Picture> readPicture(SDL_Renderer* renderer) {
    Picture picture;
    if (SDL_GetRendererOutputSize(renderer, &picture.width, &picture.height) != 0 || picture.width <= 0 ||
        picture.height <= 0) {
        return std::nullopt;
    }
    // Widened before multiplying, so a large picture cannot overflow int.
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) *
                        4);
    // RGBA32 means bytes in the order R, G, B, A on any machine, as the PNG writer expects.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                             picture.width * 4) != 0) {
        return std::nullopt;
    }
    return picture;
}

std::optional<std::string> writePng(const Picture& picture, const std::filesystem::path& file) {
    std::filesystem::path partial = file;
    // Written beside the target and then renamed, so the final name never shows a half-written
    // picture. The process id keeps two running programs apart.
    partial += ".partial-" + std::to_string(::getpid());
    if (stbi_write_png(partial.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                       picture.width * 4) == 0) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return "cannot write the screenshot " + file.string();
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) {
        // Copied first, because the removal below overwrites error.
        std::string reason = error.message();
        std::filesystem::remove(partial, error);
        return "cannot write the screenshot " + file.string() + ": " + reason;
    }
    return std::nullopt;
}

} // namespace backend::sdl
