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
    if (!clip->Decode(error)) return nullptr;
    return clip;
}

bool AudioClip::Decode(std::string& error) {
    generation_ = Audio::Generation();
    decoded_ = Audio::Backend().Decode(file_, error);
    return decoded_ != nullptr;
}

// After the backend changed the samples are made again; a failure then is only logged, as
// nobody waits for an answer.
const std::shared_ptr<void>& AudioClip::Decoded() {
    std::string error;
    if (generation_ != Audio::Generation() && !Decode(error)) {
        Debug::LogError("The sound " + file_.string() + " cannot be played: " + error + ".");
    }
    return decoded_;
}

}  // namespace engine
