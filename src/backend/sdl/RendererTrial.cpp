/*
 * Times a fixed, repeatable test picture on a renderer so that renderers can be compared by their
 * cost. The geometry and a small label texture are built once, outside the clock, and the same
 * data is then drawn again for a few frames. The first frames are thrown away, and the rest are
 * timed from the clear to a pixel read back after presenting. The result is the middle of the
 * sorted times, so one slow frame does not sway it.
 */
#include "backend/sdl/RendererTrial.h"

#include "backend/sdl/SdlHandles.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

namespace backend::sdl {
namespace {

constexpr int WarmUpFrames = 2;
// An odd count, so the median is one measured frame: of five sorted times it is the one at index
// 2.
constexpr int TimedFrames = 5;
constexpr int Columns = 16;
constexpr int Rows = 9;
constexpr int SmallTriangles = 3000;
constexpr float SmallSize = 12.0f;
constexpr int Labels = 40;

// Without an index list, the quad is written as two whole triangles sharing the diagonal from
// corner 0 to corner 2, so six vertices are added for it.
void addQuad(std::vector<SDL_Vertex>& out, SDL_FRect area, SDL_Color color) {
    const SDL_Vertex corners[4] = {{{area.x, area.y}, color, {0, 0}},
                                   {{area.x + area.w, area.y}, color, {1, 0}},
                                   {{area.x + area.w, area.y + area.h}, color, {1, 1}},
                                   {{area.x, area.y + area.h}, color, {0, 1}}};
    for (int index : {0, 1, 2, 0, 2, 3}) {
        out.push_back(corners[index]);
    }
}

// The same picture every time: the positions come from a fixed sequence.
struct Picture {
    std::vector<SDL_Vertex> solid;
    // Kept apart from the solid shapes because one SDL_RenderGeometry call takes a single texture,
    // and these are drawn with another one.
    std::vector<SDL_Vertex> labels;
};

Picture makePicture(int width, int height, SDL_Color color) {
    Picture picture;
    // The cells cover the whole target: at 1920 x 1080 each is 120 x 120, and the 144 quads come
    // to 864 vertices.
    float cellWidth = static_cast<float>(width) / Columns;
    float cellHeight = static_cast<float>(height) / Rows;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            addQuad(picture.solid, {column * cellWidth, row * cellHeight, cellWidth, cellHeight}, color);
        }
    }
    std::uint32_t state = 12345;
    auto next = [&state](float range) {
        // Unsigned arithmetic wraps, which the sequence relies on. The upper 24 bits fit a float
        // exactly, so for a positive range the result runs from 0 up to, but not including, the
        // range.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * range;
    };
    for (int i = 0; i < SmallTriangles; ++i) {
        float x = next(static_cast<float>(width) - SmallSize);
        float y = next(static_cast<float>(height) - SmallSize);
        picture.solid.push_back({{x, y}, color, {0, 0}});
        picture.solid.push_back({{x + SmallSize, y + next(SmallSize)}, color, {0, 0}});
        picture.solid.push_back({{x + next(SmallSize), y + SmallSize}, color, {0, 0}});
    }
    for (int i = 0; i < Labels; ++i) {
        // A braced list is evaluated from left to right, so x takes the earlier number and y the
        // later one with any compiler. As plain function arguments the order would be open.
        addQuad(picture.labels, {next(static_cast<float>(width) - 150), next(static_cast<float>(height) - 40), 150, 40},
                color);
    }
    return picture;
}

// A label-like texture: white, with an alpha that varies across it.
TextureHandle makeLabelTexture(SDL_Renderer* renderer) {
    constexpr int Width = 64;
    constexpr int Height = 16;
    std::array<std::uint8_t, Width * Height * 4> pixels{};
    for (int i = 0; i < Width * Height; ++i) {
        pixels[static_cast<std::size_t>(i) * 4 + 0] = 255;
        pixels[static_cast<std::size_t>(i) * 4 + 1] = 255;
        pixels[static_cast<std::size_t>(i) * 4 + 2] = 255;
        // 37 shares no factor with 256, so the alphas run through all 256 values before repeating:
        // pixel 6 gets 222, pixel 7 gets 259 - 256 = 3.
        pixels[static_cast<std::size_t>(i) * 4 + 3] = static_cast<std::uint8_t>((i * 37) % 256);
    }
    TextureHandle texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, Width, Height));
    if (texture) {
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), Width * 4);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    return texture;
}

void drawFrame(SDL_Renderer* renderer, const Picture& picture, SDL_Texture* label, SDL_Color color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
    SDL_RenderClear(renderer);
    // Applies to the untextured shapes only. The labels blend as their texture's own mode says.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, nullptr, picture.solid.data(), static_cast<int>(picture.solid.size()), nullptr, 0);
    SDL_RenderGeometry(renderer, label, picture.labels.data(), static_cast<int>(picture.labels.size()), nullptr, 0);
    SDL_RenderPresent(renderer);
    // Reading a pixel back waits until a GL renderer has finished the frame.
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

} // namespace

double timeTrialPicture(SDL_Renderer* renderer, int width, int height, SDL_Color color) {
    Picture picture = makePicture(width, height, color);
    TextureHandle label = makeLabelTexture(renderer);
    std::vector<double> times;
    for (int frame = 0; frame < WarmUpFrames + TimedFrames; ++frame) {
        auto start = std::chrono::steady_clock::now();
        drawFrame(renderer, picture, label.get(), color);
        if (frame >= WarmUpFrames) {
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace backend::sdl
