#pragma once
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace huefall {

// The game's sound player. Sounds are asked for by name and index ("Ball" 0, "Won" 1, "Lose" 2,
// "Button" 3); until audio output exists it keeps the list of what was asked, in order, and
// plays nothing. The first instance survives scene changes; a later copy destroys itself.
class AudioManager : public engine::Behaviour {
public:
    struct Request {
        std::string name;
        int index = 0;
        bool oneShot = false;
        bool operator==(const Request&) const = default;
    };

    static AudioManager* Instance() { return instance_.Get(); }

    void PlaySoundEffects(const std::string& name, int index, bool oneShot);
    const std::vector<Request>& Requested() const { return requested_; }

    // ---- Main screen ----
    // Volumes of the music and of the sound effects, 0 to 1, for when audio output exists.
    float musicVolume = 1.0f;
    float soundEffectsVolume = 1.0f;
    // Plays the music of the theme now applied; noted as a "Music" request with the theme number.
    void UpdatingGameMusic(GameConstants::ThemeType theme);
    // ---- end main screen ----

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<AudioManager> instance_;
    std::vector<Request> requested_;
};

}  // namespace huefall
