/*
 * Stores and replays unit snapshots; units register themselves, and a replay uses whatever the
 * latest LogState left.
 */
#include "prototypes/throw/PlaybackManager.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace ThrowBullet::PlayBack {
namespace {

auto entryOf(PlaybackUnit* unit) {
    return [unit](const auto& entry) { return entry.first == unit; };
}

} // namespace

PlaybackManager* PlaybackManager::Instance() {
    if (!instance) {
        instance = &engine::Runtime::current().service<PlaybackManager>();
    }
    return instance.get();
}

void PlaybackManager::AddPlaybackUnit(PlaybackUnit* unit) {
    if (std::none_of(states.begin(), states.end(), entryOf(unit))) {
        // Registered without a snapshot, which PlayBack tells apart from a logged state.
        states.emplace_back(unit, std::nullopt);
    }
}

void PlaybackManager::RemovePlaybackUnit(PlaybackUnit* unit) {
    std::erase_if(states, entryOf(unit));
}

void PlaybackManager::LogState() {
    // Bound by reference, so the assignment lands in the stored entry and not in a copy.
    for (auto& [unit, state] : states) {
        if (unit) {
            state = unit->GetUnitState();
        }
    }
}

// Snapshots are kept after use, so the same state can be replayed repeatedly.
void PlaybackManager::PlayBack() {
    for (auto& [unit, state] : states) {
        if (unit && state) {
            unit->SetUnitState(*state);
        }
    }
}

} // namespace ThrowBullet::PlayBack
