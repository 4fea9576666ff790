#pragma once

namespace engine {

// How many copies of one clip may sound together. When many of the same event land at once
// (a row of balls reaching their buckets in one step), stacking identical voices only adds
// loudness until the mix clips.
struct VoiceRules {
    int perClip = 4;              // voices of one clip sounding at once
    double sameStartWindow = 0.04;  // seconds: a start this soon after the clip's last one is dropped
};

// The output stage after all voices are summed. Voices are mixed at `headroom` of their level,
// so the 16-bit sum has room for several loud ones, and the stage gives that level back. Above
// `threshold` (part of full scale) a soft knee bends the level towards `ceiling`, which it never
// reaches, and the gain comes back over `releaseSeconds` once the burst has passed.
struct LimiterRules {
    float headroom = 0.25f;  // -12 dB: the sum saturates only past four full-scale voices in phase
    float threshold = 0.7f;  // about -3 dBFS: every single cue and the music stay under it
    float ceiling = 0.98f;
    double releaseSeconds = 0.15;
};

}  // namespace engine
