#include "flow/ThemeSetting.h"

#include "engine/Debug.h"

namespace huefall {

// The camera already keeps the 480 x 800 reference frame (aspect 0.6) for a window of that shape.
void ThemeSetting::Awake() { engine::Debug::logEnabled = false; }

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
