#include "engine/audio/ClipVoices.h"

#include <algorithm>

namespace engine {

void ClipVoices::SetRules(const VoiceRules& rules) {
    rules_.perClip = std::max(1, rules.perClip);
    rules_.sameStartWindow = std::max(0.0, rules.sameStartWindow);
}

// A start right after another of the same clip is dropped: the two would sound almost in phase,
// heard as one event only louder. Past that, when the clip has all its voices, the oldest one is
// restarted: the newest event is the one the player reacts to, the oldest is mostly its tail.
ClipVoices::Verdict ClipVoices::Decide(std::vector<Entry>& voices, double now) const {
    const bool soon = std::any_of(voices.begin(), voices.end(), [&](const Entry& e) { return now - e.start < rules_.sameStartWindow; });
    if (soon) return {false, 0};
    if (static_cast<int>(voices.size()) < rules_.perClip) return {};
    auto oldest = std::min_element(voices.begin(), voices.end(), [](const Entry& a, const Entry& b) { return a.start < b.start; });
    const Voice replaced = oldest->voice;
    voices.erase(oldest);
    return {true, replaced};
}

void ClipVoices::Started(const void* clip, Voice voice, double now) {
    // Clips with nothing sounding are dropped, so clips freed long ago leave no entries behind.
    std::erase_if(voices_, [](const auto& kv) { return kv.second.empty(); });
    voices_[clip].push_back({voice, now});
}

}  // namespace engine
