#pragma once
#include <memory>
#include <optional>
#include <string>

#include "data/GameEnums.h"
#include "data/UserDataModel.h"
#include "engine/EngineHarness.h"
#include "engine/ui/Slider.h"
#include "services/AudioManager.h"
#include "support/RunServiceSettings.h"

namespace huefall::test {

// The run's settings holding a profile with the given theme, volumes and country, and two sliders
// standing in for the main screen's.
struct AudioFixture {
    engine::EngineHarness h;
    RunServiceSettings settings;
    std::shared_ptr<UserDataModel> profile = std::make_shared<UserDataModel>();
    engine::Slider* musicSlider = nullptr;
    engine::Slider* effectsSlider = nullptr;

    AudioFixture(GameEnums::ThemeType theme, float music, float effects, std::optional<std::string> country = std::nullopt);
    ServiceSettings& game() { return settings; }
    AudioManager* Create();  // as a main-screen load does
    engine::AudioSource& SourceOf(const std::string& sound) const;
};

}  // namespace huefall::test
