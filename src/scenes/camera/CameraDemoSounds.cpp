/*
 * Generates short tones and a tune in code and puts them into the resource store's clip folder,
 * one by one, where a name has no clip yet. The table of named tones drives the effects, while the
 * music is joined from separate notes. Because the lookup comes before the synthesis, a second
 * call makes nothing that the first call already stored.
 */
#include "scenes/camera/CameraDemoSounds.h"

#include "engine/audio/ClipFolder.h"
#include "engine/audio/ToneSynthesis.h"
#include "engine/scene/Resources.h"

#include <array>
#include <string>
#include <vector>

namespace scenes {
namespace {

// Used both to look clips up and to add them, so the two sides share one spelling.
constexpr const char* Folder = "AudioCilp";

struct NamedTone {
    const char* name;
    engine::ToneDefinition tone;
};

// Fields left out of an entry, such as the noise of "click", keep the defaults of ToneDefinition.
const std::array<NamedTone, 6> Effects{{
    {"click", {.frequency = 1800.0f, .endFrequency = 1200.0f, .seconds = 0.05f, .volume = 0.4f}},
    {"run", {.frequency = 300.0f, .endFrequency = 900.0f, .seconds = 0.3f, .volume = 0.35f, .noise = 0.6f}},
    {"move", {.frequency = 500.0f, .endFrequency = 700.0f, .seconds = 0.15f, .volume = 0.3f, .noise = 0.3f}},
    {"hit", {.frequency = 180.0f, .endFrequency = 60.0f, .seconds = 0.2f, .volume = 0.6f, .noise = 0.5f}},
    {"bump", {.frequency = 90.0f, .endFrequency = 40.0f, .seconds = 0.35f, .volume = 0.7f, .noise = 0.4f}},
    {"timefreeze", {.frequency = 1200.0f, .endFrequency = 150.0f, .seconds = 1.2f, .volume = 0.5f}},
}};

// A gentle arpeggio of eight quarter-second notes that loops without a seam.
std::shared_ptr<engine::AudioClip> musicLoop() {
    const std::array<float, 8> notes{220.0f, 277.2f, 329.6f, 440.0f, 329.6f, 277.2f, 246.9f, 196.0f};
    std::vector<std::int16_t> samples;
    // The notes and the joined clip must share this rate, or the tune would play at the wrong
    // pitch and speed. Eight notes of 0.25 seconds make a loop of about two seconds.
    int sampleRate = 22050;
    for (float note : notes) {
        std::shared_ptr<engine::AudioClip> part = engine::synthesizeTone(
            "note", {.frequency = note, .seconds = 0.25f, .volume = 0.2f, .sampleRate = sampleRate});
        samples.insert(samples.end(), part->samples().begin(), part->samples().end());
    }
    return std::make_shared<engine::AudioClip>("bgm", 1, sampleRate, std::move(samples));
}

// Looks for a clip by its full path, for example "AudioCilp/click".
bool has(engine::ResourceStore& resources, const std::string& name) {
    return resources.findAsset<engine::AudioClip>(std::string(Folder) + "/" + name) != nullptr;
}

} // namespace

void addStandInClips(engine::ResourceStore& resources) {
    for (const NamedTone& effect : Effects) {
        if (!has(resources, effect.name)) {
            engine::addClipToFolder(resources, Folder, engine::synthesizeTone(effect.name, effect.tone));
        }
    }
    if (!has(resources, "bgm")) {
        engine::addClipToFolder(resources, Folder, musicLoop());
    }
}

} // namespace scenes
