#include "flow/ThemeSetting.h"

namespace huefall {

void ThemeSetting::ReplacImage(GameConstants::ThemeType theme) {
    appliedTheme_ = theme;
    for (const Themes& entry : startScreentheme) {
        if (entry.type != theme) continue;
        for (size_t j = 0; j < entry.spriteImage.size() && j < buttonImage.size(); ++j) {
            if (engine::Image* image = buttonImage[j].Get()) image->sprite = entry.spriteImage[j];
        }
    }
}

}  // namespace huefall
