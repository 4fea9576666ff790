#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/audio/MixRules.h"

namespace engine {

// The voices each clip has sounding, and whether one more may start under VoiceRules. Times
// are in seconds of the backend's own clock; a clip is known by its decoded samples.
class ClipVoices {
public:
    using Voice = std::uint64_t;
    struct Verdict {
        bool start = true;
        Voice replace = 0;  // a voice to stop first to make room, or 0
    };

    void SetRules(const VoiceRules& rules);
    const VoiceRules& rules() const { return rules_; }

    // `playing` says whether a voice still sounds; finished ones are forgotten here.
    template <class Playing>
    Verdict Admit(const void* clip, double now, Playing playing) {
        auto it = voices_.find(clip);
        if (it == voices_.end()) return {};
        std::erase_if(it->second, [&](const Entry& e) { return !playing(e.voice); });
        return Decide(it->second, now);
    }
    void Started(const void* clip, Voice voice, double now);

private:
    struct Entry {
        Voice voice;
        double start;
    };
    Verdict Decide(std::vector<Entry>& voices, double now) const;

    VoiceRules rules_;
    std::map<const void*, std::vector<Entry>> voices_;
};

}  // namespace engine
