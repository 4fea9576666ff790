#pragma once
#include <filesystem>
#include <string>

#include "Voices.h"

namespace sounds {

// Writes mono 16-bit PCM at kSampleRate; false with the reason in `error` when it cannot.
bool WriteWav(const std::filesystem::path& file, const Buffer& samples, std::string& error);

}  // namespace sounds
