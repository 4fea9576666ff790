#include "engine/audio/AudioClip.h"

#include "engine/Debug.h"
#include "engine/audio/Audio.h"
#include "engine/audio/WavFile.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string& error) {
    auto wav = WavFile::Read(file, error);
    if (!wav) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->file_ = file;
    clip->name_ = file.stem().string();
    clip->length_ = wav->seconds();
    clip->frequency_ = wav->sampleRate;
    clip->channels_ = wav->channels;
    if (!clip->Decoded()) {
        error = "the sound output cannot take it";
        return nullptr;
    }
    return clip;
}

const std::shared_ptr<void>& AudioClip::Decoded() {
    if (generation_ != Audio::Generation()) {
        generation_ = Audio::Generation();
        std::string error;
        decoded_ = Audio::Backend().Decode(file_, error);
        if (!decoded_) Debug::LogError("The sound " + file_.string() + " cannot be played: " + error + ".");
    }
    return decoded_;
}

}  // namespace engine
