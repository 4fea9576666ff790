// huefall-sounds OUTDIR: synthesises the game's sound cues and theme music as WAV files.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "Pieces.h"
#include "WavWriter.h"
#include "cli/ProgramOptions.h"

int main(int argc, char** argv) {
    huefall::ProgramOptions options("huefall-sounds", "Synthesises the game's sound cues and theme music as WAV files into OUTDIR.",
                                    "Exit status: 0 every sound was written, 1 a folder or file could not be written, 2 wrong command line.");
    std::filesystem::path dir;
    options.App().add_option("OUTDIR", dir, "the folder the WAV files go to (made if missing)")->type_name("OUTDIR");
    std::string problem;
    const auto outcome = options.Parse({argv + 1, argv + argc}, problem);
    if (outcome != huefall::ProgramOptions::Outcome::Run) return options.Finish(outcome, problem, std::cout, std::cerr);
    // OUTDIR is not marked as required, so a command line without it still gets here with an empty
    // path. Joined with a clip's name, that would point into the current folder.
    if (dir.empty()) {
        return huefall::ProgramOptions::WrongCommandLine("huefall-sounds", "Name the folder the WAV files go to (OUTDIR).", std::cerr);
    }
    std::error_code ec;
    // A folder that already exists makes this return false without setting ec, so ec is what tells
    // a failure.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "Cannot make the folder " << dir.string() << ": " << ec.message() << ".\n";
        return 1;
    }
    auto clips = sounds::Cues();
    // The temporary vector lives until the loop ends, so its clips can be moved from instead of
    // copying their sample buffers.
    for (auto& music : sounds::ThemeMusic()) clips.push_back(std::move(music));
    for (const sounds::Clip& clip : clips) {
        std::string error;
        // The first failure ends the run with status 1; the clips before it have already been
        // written and are left in place.
        if (!sounds::WriteWav(dir / (clip.name + ".wav"), clip.samples, error)) {
            std::cerr << "The sound " << clip.name << " was not written: " << error << ".\n";
            return 1;
        }
    }
    return 0;
}
