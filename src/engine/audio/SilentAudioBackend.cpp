/*
 * Imitates playback by storing the time at which each voice would end. Start applies the same
 * per-clip rules as a real device, and IsPlaying compares the stored end with a steady clock.
 * Stopping a voice just removes its entry.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <system_error>

namespace engine {

std::shared_ptr<void> SilentAudioBackend::Decode(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "there is no file " + file.string();
        return nullptr;
    }
    // Must not be null, which callers take as failure; its own address also tells this clip from
    // others in the voice rules.
    return std::make_shared<int>(0);  // nothing to hold: the clip's length is all that counts
}

AudioBackend::Voice SilentAudioBackend::Start(const std::shared_ptr<void>& decoded, double lengthSeconds, bool loop, float) {
    if (!decoded) return kNoVoice;
    // Finished voices are forgotten as new ones start, so the map stays small.
    for (auto it = ends_.begin(); it != ends_.end();) it = IsPlaying(it->first) ? std::next(it) : ends_.erase(it);
    // One reading serves both the rules and the end time: a 1.5-second clip started at 10 seconds
    // ends at 11.5.
    const Clock::time_point at = Clock::now();
    const double now = std::chrono::duration<double>(at - born_).count();
    const auto verdict = clipVoices_.Admit(decoded.get(), now, [this](Voice v) { return IsPlaying(v); });
    if (!verdict.start) return kNoVoice;
    if (verdict.replace != kNoVoice) Stop(verdict.replace);
    const Voice voice = next_++;
    // A looping voice gets an end that is never reached, so only Stop removes it.
    ends_[voice] = loop ? Clock::time_point::max()
                        : at + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(lengthSeconds));
    clipVoices_.Started(decoded.get(), voice, now);
    return voice;
}

bool SilentAudioBackend::IsPlaying(Voice voice) const {
    auto it = ends_.find(voice);
    return it != ends_.end() && Clock::now() < it->second;
}

}  // namespace engine
