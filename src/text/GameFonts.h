#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/FontAsset.h"

namespace huefall {

// The nine fonts of the game's font slots (GameManager's font list), resolved to installed fonts
// once and shared by every label.
class GameFonts {
public:
    // Resolves every slot; a slot that cannot be resolved stays empty and its reason is kept.
    void Load();
    bool Loaded() const { return !fonts_.empty(); }
    const std::vector<std::shared_ptr<FontAsset>>& Fonts() const { return fonts_; }
    const std::vector<std::string>& Errors() const { return errors_; }

    // The font a label's font name stands for (see FontSlots::Find). Null if unknown.
    std::shared_ptr<FontAsset> Find(std::string_view name) const;

private:
    std::vector<std::shared_ptr<FontAsset>> fonts_;
    std::vector<std::string> errors_;
};

}  // namespace huefall
