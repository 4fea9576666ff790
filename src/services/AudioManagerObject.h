#pragma once
#include <string>

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace huefall {

class AudioManager;

// The sound file names under sounds/ (made by huefall-sounds at build time).
struct GameSoundFiles {
    static constexpr const char* kEffects[] = {"Ball", "Won", "Lose", "Button", "Refused"};
    static constexpr const char* kMusic[] = {"MusicBasic", "MusicSpace", "MusicBeach"};
};

// The audio manager as a scene sets it up: the effects with their clips, a looping music
// source and the three theme tracks, then woken. A missing sound file is logged once as a
// sentence and that sound stays silent. The main screen passes its two volume sliders, which
// then show the stored volumes. Returns the manager (already going when it is a copy).
AudioManager* CreateAudioManager(const std::string& name = "AudioManager", engine::GameObject* parent = nullptr,
                                 engine::Slider* musicSlider = nullptr, engine::Slider* effectsSlider = nullptr);

}  // namespace huefall
