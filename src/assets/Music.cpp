/*
 * Composes the looping background track by mixing synthesised notes into one buffer exactly as
 * long as the loop. Scores are kept in beats and MIDI note numbers, and turned into seconds and
 * hertz as each note is added. Bass, pad and drums are laid down bar by bar from the chord table,
 * then the melody is added across the whole loop. Every note is added with wrapping on, so a tail
 * that passes the end sounds at the start, and levels are normalised once everything is in.
 */
#include "assets/Music.h"

#include <array>

namespace assets {
namespace {

constexpr float BeatsPerMinute = 100.0f;
// Seconds per beat: 60 / 100 = 0.6, so a bar of four lasts 2.4 s.
constexpr float Beat = 60.0f / BeatsPerMinute;
constexpr int BeatsPerBar = 4;
// Eight bars are two passes of the four chords. Melody is written out for these 32 beats and does
// not stretch, so changing the count means rewriting it as well.
constexpr int Bars = 8;

// What one bar is harmonised with. A root of 45 comes out at 110 Hz, two octaves below the 440 Hz
// of note 69.
struct Chord {
    int root;                 // MIDI note of the bass
    std::array<int, 3> notes; // the pad's voicing
};

// Am F C G, voiced close together so the pads move smoothly.
constexpr std::array<Chord, 4> Progression{{
    {45, {57, 60, 64}},
    {41, {57, 60, 65}},
    {48, {55, 60, 64}},
    {43, {55, 59, 62}},
}};

// Position and length are in beats, not seconds: beat 4 is the start of the second bar, 2.4 s in.
struct MelodyNote {
    float beat; // from the start of the loop
    float beats;
    int note;
};

// A pentatonic phrase over the first four bars and a higher answer over the last four.
constexpr MelodyNote Melody[] = {
    {0, 1, 76},     {1, 0.5f, 74},     {1.5f, 0.5f, 72},  {2, 1.5f, 69},     {3.5f, 0.5f, 72},  // Am
    {4, 1, 74},     {5, 0.5f, 72},     {5.5f, 0.5f, 69},  {6, 2, 69},                           // F
    {8, 1, 67},     {9, 0.5f, 69},     {9.5f, 0.5f, 72},  {10, 1.5f, 76},    {11.5f, 0.5f, 74}, // C
    {12, 1.5f, 74}, {13.5f, 0.5f, 67}, {14, 1, 74},       {15, 1, 76},                          // G
    {16, 1, 81},    {17, 0.5f, 79},    {17.5f, 0.5f, 76}, {18, 1, 74},       {19, 1, 76},       // Am
    {20, 1.5f, 72}, {21.5f, 0.5f, 69}, {22, 1, 72},       {23, 1, 74},                          // F
    {24, 1, 76},    {25, 1, 79},       {26, 0.5f, 76},    {26.5f, 0.5f, 74}, {27, 1, 72},       // C
    {28, 1.5f, 74}, {29.5f, 0.5f, 72}, {30, 2, 71},                                             // G
};

// One note to a beat, each 0.54 s long in a 0.6 s beat, so a short gap separates repeated notes.
void addBass(Signal& music, int bar, const Chord& chord) {
    for (int beat = 0; beat < BeatsPerBar; ++beat) {
        // Beats are counted from the start of the loop: bar 2, beat 3 gives (2 * 4 + 3) * 0.6 =
        // 6.6 s.
        float at = static_cast<float>(bar * BeatsPerBar + beat) * Beat;
        // The last beat of a bar climbs an octave, which pushes on to the next chord.
        int note = beat == BeatsPerBar - 1 ? chord.root + 12 : chord.root;
        music.add({.wave = Wave::Triangle,
                   .frequency = midiToHertz(note),
                   .seconds = Beat * 0.9f,
                   .attack = 0.01f,
                   .decay = 0.4f,
                   .gain = 0.45f,
                   .lowpass = 900},
                  at, true);
    }
}

// Each chord lasts 2.52 s, 5% more than its bar, so it overlaps the slow attack of the next. The
// last one starts at 16.8 s and runs 0.12 s past the end; wrapping puts that tail under the first
// chord, which hides the loop point.
void addPad(Signal& music, int bar, const Chord& chord) {
    float at = static_cast<float>(bar * BeatsPerBar) * Beat;
    for (int note : chord.notes) {
        music.add({.wave = Wave::Square,
                   .frequency = midiToHertz(note),
                   .seconds = Beat * BeatsPerBar * 1.05f,
                   .attack = 0.35f,
                   .decay = 2.5f,
                   .gain = 0.07f,
                   .lowpass = 1400,
                   .lowpassEnd = 700,
                   .vibratoHz = 4.5f,
                   .vibratoSemitones = 0.06f},
                  at, true);
    }
}

// Steps through a bar in eighths of 0.3 s: a falling low thump on the first and third beats, a
// noise burst with a short tone on the second and fourth, and a quiet tick on every eighth.
void addDrums(Signal& music, int bar) {
    for (int eighth = 0; eighth < BeatsPerBar * 2; ++eighth) {
        float at = (static_cast<float>(bar * BeatsPerBar) + static_cast<float>(eighth) * 0.5f) * Beat;
        // Differs for each eighth of the loop, since eighth stays below 16, and is never zero. Bar
        // 1, eighth 2 gives 16 + 2 + 101 = 119, the same on every run.
        auto seed = static_cast<std::uint32_t>(bar * 16 + eighth + 101);
        if (eighth % 4 == 0) {
            music.add({.wave = Wave::Sine,
                       .frequency = 120,
                       .endFrequency = 42,
                       .seconds = 0.22f,
                       .attack = 0.002f,
                       .decay = 0.07f,
                       .gain = 0.55f},
                      at, true);
        }
        if (eighth % 4 == 2) {
            music.add({.wave = Wave::Noise,
                       .seconds = 0.16f,
                       .attack = 0.001f,
                       .decay = 0.045f,
                       .gain = 0.28f,
                       .lowpass = 5000,
                       .lowpassEnd = 2500,
                       .seed = seed},
                      at, true);
            // A short pitched layer gives the noise burst some body.
            music.add({.wave = Wave::Sine,
                       .frequency = 200,
                       .endFrequency = 160,
                       .seconds = 0.08f,
                       .attack = 0.001f,
                       .decay = 0.03f,
                       .gain = 0.2f},
                      at, true);
        }
        // The multiplied seed keeps this tick from repeating the noise of the burst on the same
        // eighth: 833 against 119.
        music.add({.wave = Wave::Noise,
                   .seconds = 0.04f,
                   .attack = 0.0005f,
                   .decay = 0.012f,
                   .gain = 0.09f,
                   .lowpass = 9000,
                   .seed = seed * 7},
                  at, true);
    }
}

// Notes sound for 95% of their written length, so repeated pitches are heard apart: one beat gives
// 0.57 s.
void addMelody(Signal& music) {
    for (const MelodyNote& note : Melody) {
        Note voice{.wave = Wave::Triangle,
                   .frequency = midiToHertz(note.note),
                   .seconds = note.beats * Beat * 0.95f,
                   .attack = 0.015f,
                   .decay = 0.9f,
                   .gain = 0.3f,
                   .lowpass = 3000,
                   .vibratoHz = 5.5f,
                   .vibratoSemitones = 0.12f};
        music.add(voice, note.beat * Beat, true);
        // A soft octave above brightens the line without making it louder.
        voice.wave = Wave::Sine;
        // Twice the frequency is one octave up. The timing, envelope and vibrato stay as they
        // were, so both voices move together.
        voice.frequency *= 2.0f;
        voice.gain = 0.06f;
        // Zero makes Signal::add skip the filter.
        voice.lowpass = 0.0f;
        music.add(voice, note.beat * Beat, true);
    }
}

} // namespace

Signal backgroundMusic() {
    // The length has to be a whole loop, because wrapped notes come back in at the buffer's end.
    Signal music(static_cast<float>(Bars * BeatsPerBar) * Beat);
    for (int bar = 0; bar < Bars; ++bar) {
        // The chords repeat after four bars: bar 5 takes entry 1, the F chord.
        const Chord& chord = Progression[static_cast<std::size_t>(bar) % Progression.size()];
        addBass(music, bar, chord);
        addPad(music, bar, chord);
        addDrums(music, bar);
    }
    addMelody(music);
    // Must come last: it scales by the loudest sample of the full mix, and a part added later
    // could rise above the 0.7 peak.
    music.normalize(0.7f);
    return music;
}

} // namespace assets
