/*
 * Plays decoded chunks on SDL_mixer channels and maps voice ids to channels in both directions.
 * Start asks the clip's voice rules first, then finds an idle channel, sets its gain and plays. On
 * the audio thread ScaleChannel applies that gain to each channel before summing, and FinishMix
 * limits the sum and counts its frames. That count is also the clock by which starts are timed.
 * Gains and the frame count cross between the threads as atomics.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kFrequency = 44100;
constexpr int kChannelsOut = 2;
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannels = 16;

// The reason is already copied into a string when this runs, so closing the audio cannot overwrite
// SDL's message before it is returned.
std::string Fail(const std::string& reason) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return reason;
}
}  // namespace

MixerAudioBackend::MixerAudioBackend(const LimiterRules& limiter, int frequency, int channels)
    : frequency_(frequency), channelsOut_(channels), limiter_(limiter, frequency) {}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error, const LimiterRules& limiter) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannelsOut, kBufferFrames) != 0) {
        error = Fail(Mix_GetError());
        return nullptr;
    }
    // The device may settle on another rate or channel count than asked for, so the limiter and
    // the clock use what it reports. The format must be 16-bit, because both hooks treat the
    // stream as int16 samples.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS || frequency <= 0 || channels <= 0) {
        error = Fail("the device gives no 16-bit output");
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(limiter, frequency, channels));
    backend->channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), kNoVoice);
    Mix_SetPostMix(FinishMix, backend.get());
    return backend;
}

// The hooks hold a raw pointer to this object, so the channels are halted and the post-mix hook is
// removed before the members go.
MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<void> MixerAudioBackend::Decode(const std::filesystem::path& file, std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    return std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
}

// Multiplies one channel's 16-bit samples by its gain, two bytes each. At volume 0.5 and headroom
// 0.25 the gain is 0.125, so a sample of 16000 becomes 2000.
void MixerAudioBackend::ScaleChannel(int channel, void* stream, int bytes, void* backend) {
    if (channel < 0 || channel >= kMostChannels) return;
    const float gain = static_cast<MixerAudioBackend*>(backend)->gain_[static_cast<size_t>(channel)].load(std::memory_order_relaxed);
    auto* samples = static_cast<std::int16_t*>(stream);
    for (int i = 0; i < bytes / 2; ++i) samples[i] = static_cast<std::int16_t>(std::lround(samples[i] * gain));
}

// A frame is one 16-bit sample per output channel: 4096 bytes of stereo are 1024 frames, which
// move the clock on by about 0.023 seconds at 44100 Hz.
void MixerAudioBackend::FinishMix(void* backend, std::uint8_t* stream, int bytes) {
    auto* self = static_cast<MixerAudioBackend*>(backend);
    const auto frames = static_cast<std::size_t>(bytes) / (2 * static_cast<std::size_t>(self->channelsOut_));
    self->limiter_.Process(reinterpret_cast<std::int16_t*>(stream), frames, self->channelsOut_);
    self->framesMixed_.fetch_add(frames, std::memory_order_relaxed);
}

// The clock moves in steps of one mixed buffer, so starts between two buffers share the same time.
double MixerAudioBackend::Now() const {
    return static_cast<double>(framesMixed_.load(std::memory_order_relaxed)) / frequency_;
}

void MixerAudioBackend::SetGain(int channel, float volume) {
    gain_[static_cast<size_t>(channel)].store(std::clamp(volume, 0.0f, 1.0f) * limiter_.headroom(), std::memory_order_relaxed);
}

// An idle channel, so its gain can be set before anything is heard on it.
int MixerAudioBackend::FreeChannel() {
    const int count = static_cast<int>(channelVoice_.size());
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    if (count >= kMostChannels) return -1;
    // Doubles the channels, 16 to 32 to 64, and returns the first new one. The limit matches the
    // size of gain_, which is fixed so the audio thread never sees it move.
    channelVoice_.resize(static_cast<size_t>(Mix_AllocateChannels(std::min(count * 2, kMostChannels))), kNoVoice);
    return static_cast<int>(channelVoice_.size()) > count ? count : -1;
}

AudioBackend::Voice MixerAudioBackend::Start(const std::shared_ptr<void>& decoded, double, bool loop, float volume) {
    if (!decoded) return kNoVoice;
    const double now = Now();
    const auto verdict = clipVoices_.Admit(decoded.get(), now, [this](Voice v) { return IsPlaying(v); });
    if (!verdict.start) return kNoVoice;
    // Halting the replaced voice first frees its channel, so FreeChannel can find one even when
    // all were busy.
    if (verdict.replace != kNoVoice) Stop(verdict.replace);
    const int channel = FreeChannel();
    if (channel < 0) return kNoVoice;  // every channel busy: this sound is dropped
    SetGain(channel, volume);
    // Full channel volume, as ScaleChannel already applies the voice's volume.
    Mix_Volume(channel, MIX_MAX_VOLUME);
    // A channel's effects go when its sound ends; clear any left so the gain is applied once.
    Mix_UnregisterAllEffects(channel);
    if (Mix_RegisterEffect(channel, ScaleChannel, nullptr, this) == 0) return kNoVoice;  // unscaled it would be too loud
    if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(decoded.get()), loop ? -1 : 0) < 0) return kNoVoice;
    // Forgets the finished voice that last used this channel. If voice 5 ended on channel 2 and
    // voice 9 starts there, a later Stop(5) finds no entry and leaves voice 9 alone.
    voiceChannel_.erase(channelVoice_[static_cast<size_t>(channel)]);
    const Voice voice = next_++;
    channelVoice_[static_cast<size_t>(channel)] = voice;
    voiceChannel_[voice] = channel;
    clipVoices_.Started(decoded.get(), voice, now);
    return voice;
}

int MixerAudioBackend::ChannelOf(Voice voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end() || !Mix_Playing(it->second)) return -1;
    return it->second;
}

void MixerAudioBackend::SetVolume(Voice voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) SetGain(channel, volume);
}

void MixerAudioBackend::Stop(Voice voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    voiceChannel_.erase(voice);
}

bool MixerAudioBackend::IsPlaying(Voice voice) const { return ChannelOf(voice) >= 0; }

}  // namespace engine
