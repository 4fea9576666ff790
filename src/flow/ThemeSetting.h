#pragma once
#include <optional>
#include <vector>

#include "data/GameConstants.h"
#include "data/Themes.h"
#include "engine/Handle.h"
#include "engine/Singleton.h"
#include "engine/ui/Image.h"

namespace huefall {

// Puts a theme's pictures on the themed images of its screen.
class ThemeSetting : public engine::Singleton<ThemeSetting> {
public:
    std::vector<Themes> startScreentheme;
    std::vector<engine::Handle<engine::Image>> buttonImage;

    // For every entry of the theme, image j gets picture j for each j of the entry's pictures;
    // images beyond them keep theirs, and a theme without an entry changes nothing.
    void ReplacImage(GameConstants::ThemeType theme);
    // The theme last applied, if any.
    std::optional<GameConstants::ThemeType> AppliedTheme() const { return appliedTheme_; }

private:
    std::optional<GameConstants::ThemeType> appliedTheme_;
};

}  // namespace huefall
