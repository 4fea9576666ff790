#pragma once
#include <optional>
#include <vector>

#include "data/GameEnums.h"
#include "data/Themes.h"
#include "engine/Handle.h"
#include "engine/Singleton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace huefall {

// Puts a theme's pictures on the themed images of its screen.
class ThemeSetting : public engine::Singleton<ThemeSetting> {
public:
    std::vector<Themes> startScreentheme;
    std::vector<engine::Handle<engine::Image>> buttonImage;
    // Themed pictures in the world (the level's background): they take the entry's pictures
    // that follow the images' ones, in order.
    std::vector<engine::Handle<engine::SpriteRenderer>> worldPicture;

    // For every entry of the theme, image j gets picture j for each j of the entry's pictures;
    // images beyond them keep theirs, and a theme without an entry changes nothing.
    void ReplacImage(GameEnums::ThemeType theme);
    // The theme last applied, if any.
    std::optional<GameEnums::ThemeType> AppliedTheme() const { return appliedTheme_; }

private:
    std::optional<GameEnums::ThemeType> appliedTheme_;
};

}  // namespace huefall
