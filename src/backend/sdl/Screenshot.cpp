/*
 * Records the outcome of one requested screenshot: take() and fail() both mark it done, and an
 * error text tells failure from success. problem() sums that state up as a message.
 */
#include "backend/sdl/Screenshot.h"

#include "backend/sdl/Picture.h"

namespace backend::sdl {

void Screenshotter::take(SDL_Renderer* renderer) {
    // Set before reading, so a failed attempt also counts as done and due() turns false.
    done_ = true;
    std::optional<Picture> picture = readPicture(renderer);
    if (!picture) {
        error_ = std::string("cannot read the drawn frame for the screenshot: ") + SDL_GetError();
        return;
    }
    error_ = writePng(*picture, request_->file);
}

void Screenshotter::fail(std::string reason) {
    done_ = true;
    error_ = std::move(reason);
}

std::optional<std::string> Screenshotter::problem() const {
    if (!request_) {
        return std::nullopt;
    }
    if (!done_) {
        return "the run ended before frame " + std::to_string(request_->frame) + ": no screenshot was taken";
    }
    return error_;
}

} // namespace backend::sdl
