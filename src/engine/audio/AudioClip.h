#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A sound loaded from a WAV file. Its samples are decoded for the backend in use, again after
// the backend changes (a device opened or closed).
class AudioClip {
public:
    // Null with the reason in `error` (a sentence's tail: "it is cut short") when the file is
    // missing or is not a PCM WAV file.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string& error);

    const std::string& name() const { return name_; }
    double length() const { return length_; }  // seconds
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

    // The samples for the current backend; null when that backend cannot take them.
    const std::shared_ptr<void>& Decoded();

private:
    AudioClip() = default;
    bool Decode(std::string& error);

    std::filesystem::path file_;
    std::string name_;
    double length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    std::shared_ptr<void> decoded_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
