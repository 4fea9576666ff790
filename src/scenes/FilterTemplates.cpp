/*
 * Makes the templates for the colour filters, one per registered filter colour. Each builder gives
 * its root a see-through picture, a trigger box of the same size and the ColorFilters behaviour,
 * with tag and tint both taken from the colour's hue.
 */
#include "scenes/FilterTemplates.h"

#include "data/GameConstants.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ColorFilters.h"
#include "level/PlayFeel.h"
#include "level/kinds/KindRegistry.h"
#include "scenes/Palette.h"

namespace huefall {
namespace {
using Colour = GameEnums::SpriteColorType;
constexpr float kFilterAlpha = 0.55f;
}  // namespace

engine::Template FilterTemplate(Colour colour) {
    return engine::Template(std::string("Filter_") + HueOf(colour).word, [colour](engine::GameObject& root) {
        const Hue& hue = HueOf(colour);
        root.tag = hue.tag;
        root.layer = GameConstants::FilterLayer;
        auto* picture = root.AddComponent<engine::SpriteRenderer>();
        picture->sprite = std::string("filter_") + hue.word;
        // The tint keeps the hue's red, green and blue and replaces just the alpha, so what lies
        // behind the filter shows through.
        picture->color = hue.color.WithAlpha(kFilterAlpha);
        picture->size = PlayFeel::kFilterSize;
        auto* band = root.AddComponent<engine::BoxCollider2D>();
        // A trigger reports contact without blocking, so balls are not stopped by the band.
        band->SetIsTrigger(true);
        band->SetSize(PlayFeel::kFilterSize);
        root.AddComponent<ColorFilters>();
    });
}

std::vector<engine::Template> FilterTemplates() {
    std::vector<engine::Template> list;
    for (Colour c : KindRegistry::Game().ListColours(KindFamily::Filter)) {
        list.push_back(FilterTemplate(c));
    }
    return list;
}

}  // namespace huefall
