/*
 * Maps clip names to the functions that synthesise them, through one table. The list of names and
 * the lookup both come from that table, so a clip added to it appears in both.
 */
#include "assets/SoundBank.h"

#include "assets/Music.h"
#include "assets/SoundEffects.h"

#include <array>
#include <string>

namespace assets {
namespace {

struct Recipe {
    std::string_view name;
    Signal (*make)();
};

constexpr std::array<Recipe, 7> Recipes{{
    {"click", clickSound},
    {"run", runSound},
    {"move", moveSound},
    {"hit", hitSound},
    {"bump", bumpSound},
    {"timefreeze", timeFreezeSound},
    {BackgroundMusicName, backgroundMusic},
}};

// Derived at compile time and kept for the whole program, so the span handed out by soundClipNames
// stays valid.
constexpr std::array<std::string_view, Recipes.size()> Names = [] {
    std::array<std::string_view, Recipes.size()> names{};
    for (std::size_t i = 0; i < Recipes.size(); ++i) {
        names[i] = Recipes[i].name;
    }
    return names;
}();

} // namespace

std::span<const std::string_view> soundClipNames() {
    return Names;
}

std::shared_ptr<engine::AudioClip> synthesizeSound(std::string_view name) {
    for (const Recipe& recipe : Recipes) {
        if (recipe.name == name) {
            // Only the matching recipe runs, and it runs anew on each call; nothing is cached
            // here. The clip has one channel.
            Signal signal = recipe.make();
            return std::make_shared<engine::AudioClip>(std::string(name), 1, signal.sampleRate(),
                                                       signal.toPcm());
        }
    }
    return nullptr;
}

} // namespace assets
