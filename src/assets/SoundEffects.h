#pragma once

#include "assets/Synth.h"

namespace assets {

// The games' one-shot sounds, each short and recognisable on its own.
Signal clickSound();      // a bright blip: buttons and picking up a card
Signal runSound();        // a rising whoosh: the dash
Signal moveSound();       // two light steps: slipping and moving a cell
Signal hitSound();        // a punchy smack: kicks, pushes and punches landing
Signal bumpSound();       // a heavy thud with a bounce: slams into walls, knives
Signal timeFreezeSound(); // a shimmer falling away: slow motion setting in

} // namespace assets
