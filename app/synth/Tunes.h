#pragma once
// The two music loops, sixteen bars each, seamless: a bright one for driving the bus (110 BPM,
// C major) and a gentle music-box one for the park (90 BPM, F major). Bass, chords, a melody and
// light drums.
#include "Synth.h"

namespace synth::tunes {

Sound Bus();
Sound Park();

}  // namespace synth::tunes
