/*
 * Deals one theme's picture list out to the screen, first to the images and then to the world
 * pictures.
 */
#include "flow/ThemeSetting.h"

namespace huefall {

void ThemeSetting::ReplacImage(GameEnums::ThemeType theme) {
    appliedTheme_ = theme;
    for (const Themes& entry : startScreentheme) {
        if (entry.type != theme) continue;
        for (size_t j = 0; j < entry.spriteImage.size() && j < buttonImage.size(); ++j) {
            if (engine::Image* image = buttonImage[j].Get()) image->sprite = entry.spriteImage[j];
        }
        // With 4 images and 6 pictures, world pictures 0 and 1 take pictures 4 and 5.
        for (size_t k = 0; k < worldPicture.size() && buttonImage.size() + k < entry.spriteImage.size(); ++k) {
            if (engine::SpriteRenderer* picture = worldPicture[k].Get()) picture->sprite = entry.spriteImage[buttonImage.size() + k];
        }
    }
}

}  // namespace huefall
