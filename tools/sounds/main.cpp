// huefall-sounds OUTDIR: synthesises the game's sound cues and theme music as WAV files.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "Pieces.h"
#include "WavWriter.h"

// Synthesises every clip before writing the first, then writes them one by one. The first failure
// stops the run with status 1 and leaves the files already written; a wrong argument count gives
// 2.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: huefall-sounds OUTDIR (the folder the WAV files go to).\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Tests the error code and not the return value, which is also false for a folder that already
    // exists.
    if (ec) {
        std::cerr << "Cannot make the folder " << dir.string() << ": " << ec.message() << ".\n";
        return 1;
    }
    auto clips = sounds::Cues();
    for (auto& music : sounds::ThemeMusic()) clips.push_back(std::move(music));
    for (const sounds::Clip& clip : clips) {
        std::string error;
        if (!sounds::WriteWav(dir / (clip.name + ".wav"), clip.samples, error)) {
            std::cerr << "The sound " << clip.name << " was not written: " << error << ".\n";
            return 1;
        }
    }
    return 0;
}
