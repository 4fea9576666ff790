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
constexpr int kMostChannels = 64;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannelsOut, kBufferFrames) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), kNoVoice);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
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

// An idle channel, so its volume can be set before anything is heard on it.
int MixerAudioBackend::FreeChannel() {
    const int count = static_cast<int>(channelVoice_.size());
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    if (count >= kMostChannels) return -1;
    channelVoice_.resize(static_cast<size_t>(Mix_AllocateChannels(std::min(count * 2, kMostChannels))), kNoVoice);
    return static_cast<int>(channelVoice_.size()) > count ? count : -1;
}

AudioBackend::Voice MixerAudioBackend::Start(const std::shared_ptr<void>& decoded, double, bool loop, float volume) {
    const int channel = decoded ? FreeChannel() : -1;
    if (channel < 0) return kNoVoice;  // every channel busy: this sound is dropped
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(decoded.get()), loop ? -1 : 0) < 0) return kNoVoice;
    voiceChannel_.erase(channelVoice_[static_cast<size_t>(channel)]);
    const Voice voice = next_++;
    channelVoice_[static_cast<size_t>(channel)] = voice;
    voiceChannel_[voice] = channel;
    return voice;
}

int MixerAudioBackend::ChannelOf(Voice voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end() || !Mix_Playing(it->second)) return -1;
    return it->second;
}

void MixerAudioBackend::SetVolume(Voice voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioBackend::Stop(Voice voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    voiceChannel_.erase(voice);
}

bool MixerAudioBackend::IsPlaying(Voice voice) const { return ChannelOf(voice) >= 0; }

}  // namespace engine
