#pragma once

#include "assets/Synth.h"

namespace assets {

// The background music: eight bars in A minor at 100 beats a minute (Am F C G twice, with a
// melody over bass, pads and drums), 19.2 s long and made to loop without a seam.
Signal backgroundMusic();

} // namespace assets
