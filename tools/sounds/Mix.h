#pragma once
#include <string>

#include "Voices.h"

namespace sounds {

// A clip being composed: notes laid into a buffer of fixed length. A looping clip wraps the
// tails of its last notes round to its start, so the loop joins without a seam.
class Mix {
public:
    Mix(double seconds, bool loops);
    void Add(double atSeconds, const Buffer& note, double gain);
    // Scales the whole clip so its loudest sample is `peak` (below 1: never clips); a clip
    // that does not loop fades out over its last few milliseconds, a loop is turned to begin
    // at a rising zero crossing.
    Buffer Finish(double peak) const;

private:
    Buffer samples_;
    bool loops_;
};

// A clip to write: file name without extension, and the samples.
struct Clip {
    std::string name;
    Buffer samples;
};

}  // namespace sounds
