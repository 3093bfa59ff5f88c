/*
 * Builds the one-shot effects by layering a few short notes, pitched ones for body and noise for
 * texture. Each function makes a buffer of fixed length, adds its layers and normalises at the
 * end, so the gains only set the balance between layers and the final peak sets the loudness.
 * Noise seeds are fixed, which makes a sound come out the same each time.
 */
#include "assets/SoundEffects.h"

namespace assets {

// The longest layer lasts 0.08 s and fits the 0.09 s buffer, so its closing fade is kept.
Signal clickSound() {
    Signal signal(0.09f);
    signal.add({.wave = Wave::Sine,
                .frequency = 1900,
                .endFrequency = 1250,
                .seconds = 0.08f,
                .attack = 0.001f,
                .decay = 0.022f,
                .gain = 0.7f});
    // Both ends of this glide are twice those of the layer above, so it stays an octave higher
    // throughout; its shorter decay leaves the brightness at the front.
    signal.add({.wave = Wave::Sine,
                .frequency = 3800,
                .endFrequency = 2500,
                .seconds = 0.04f,
                .attack = 0.001f,
                .decay = 0.01f,
                .gain = 0.2f});
    // Twelve milliseconds of noise mark the instant of contact.
    signal.add({.wave = Wave::Noise,
                .seconds = 0.012f,
                .attack = 0.0005f,
                .decay = 0.004f,
                .gain = 0.25f,
                .lowpass = 7000,
                .seed = 11});
    signal.normalize(0.7f);
    return signal;
}

// The rise comes from the filter as much as from the pitch: the noise cutoff climbs from 350 to
// 3800 Hz, passing about 1150 Hz halfway, while the level peaks at 0.14 s and then dies away.
Signal runSound() {
    Signal signal(0.5f);
    signal.add({.wave = Wave::Noise,
                .seconds = 0.48f,
                .attack = 0.14f,
                .decay = 0.12f,
                .gain = 0.9f,
                .lowpass = 350,
                .lowpassEnd = 3800,
                .seed = 23});
    // A quiet rising tone gives the noise a sense of direction.
    signal.add({.wave = Wave::Sine,
                .frequency = 180,
                .endFrequency = 520,
                .seconds = 0.4f,
                .attack = 0.1f,
                .decay = 0.12f,
                .gain = 0.15f});
    signal.normalize(0.65f);
    return signal;
}

Signal moveSound() {
    Signal signal(0.3f);
    // Two equal steps 0.13 s apart. The second tone ends at 0.23 s, inside the 0.3 s buffer.
    for (float at : {0.0f, 0.13f}) {
        signal.add({.wave = Wave::Triangle,
                    .frequency = 250,
                    .endFrequency = 170,
                    .seconds = 0.1f,
                    .attack = 0.002f,
                    .decay = 0.035f,
                    .gain = 0.6f},
                   at);
        // The seed is the same in both passes, so the two steps share one texture.
        signal.add({.wave = Wave::Noise,
                    .seconds = 0.07f,
                    .attack = 0.002f,
                    .decay = 0.02f,
                    .gain = 0.35f,
                    .lowpass = 1800,
                    .lowpassEnd = 900,
                    .seed = 37},
                   at);
    }
    signal.normalize(0.6f);
    return signal;
}

// A fast pitch drop carries the weight, and noise that darkens from 3200 to 700 Hz supplies the
// smack.
Signal hitSound() {
    Signal signal(0.3f);
    signal.add({.wave = Wave::Sine,
                .frequency = 170,
                .endFrequency = 55,
                .seconds = 0.28f,
                .attack = 0.002f,
                .decay = 0.08f,
                .gain = 1.0f});
    signal.add({.wave = Wave::Noise,
                .seconds = 0.14f,
                .attack = 0.001f,
                .decay = 0.035f,
                .gain = 0.6f,
                .lowpass = 3200,
                .lowpassEnd = 700,
                .seed = 41});
    // Lasts only 20 ms, so it is heard as a hard edge on the attack and not as a note.
    signal.add({.wave = Wave::Square,
                .frequency = 880,
                .endFrequency = 440,
                .seconds = 0.02f,
                .attack = 0.0005f,
                .decay = 0.006f,
                .gain = 0.25f});
    signal.normalize(0.85f);
    return signal;
}

Signal bumpSound() {
    Signal signal(0.55f);
    signal.add({.wave = Wave::Sine,
                .frequency = 110,
                .endFrequency = 36,
                .seconds = 0.5f,
                .attack = 0.002f,
                .decay = 0.15f,
                .gain = 1.0f});
    signal.add({.wave = Wave::Noise,
                .seconds = 0.3f,
                .attack = 0.001f,
                .decay = 0.07f,
                .gain = 0.7f,
                .lowpass = 900,
                .lowpassEnd = 180,
                .seed = 53});
    // The body settles with a smaller second knock.
    signal.add({.wave = Wave::Sine,
                .frequency = 95,
                .endFrequency = 40,
                .seconds = 0.25f,
                .attack = 0.002f,
                .decay = 0.06f,
                .gain = 0.35f},
               0.11f);
    // The highest peak among these effects, to suit the heaviest impact.
    signal.normalize(0.9f);
    return signal;
}

// The chord lasts 1.4 s in a 1.8 s buffer, and the room left over holds the echo.
Signal timeFreezeSound() {
    Signal signal(1.8f);
    const float chord[] = {1320, 1660, 1980, 2640};
    // Each voice falls to 35% of its own start, 1320 to 462 Hz for the lowest, so the intervals
    // between them hold as the chord sinks.
    for (float frequency : chord) {
        signal.add({.wave = Wave::Triangle,
                    .frequency = frequency,
                    .endFrequency = frequency * 0.35f,
                    .seconds = 1.4f,
                    .attack = 0.04f,
                    .decay = 0.6f,
                    .gain = 0.22f,
                    .vibratoHz = 7.0f,
                    .vibratoSemitones = 0.25f});
    }
    // A low tone swells in over 0.3 s, beneath the falling chord.
    signal.add({.wave = Wave::Sine,
                .frequency = 110,
                .endFrequency = 55,
                .seconds = 1.3f,
                .attack = 0.3f,
                .decay = 0.5f,
                .gain = 0.35f});
    // Comes after the layers, so that all of them are repeated, and before normalising, because
    // the repeat can raise the peak.
    signal.echo(0.13f, 0.35f);
    signal.normalize(0.6f);
    return signal;
}

} // namespace assets
