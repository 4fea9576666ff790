/*
 * Turns each colour registered for the gear family into a template whose builder function gives a
 * bare object its tag, layer, picture, two circle colliders and rotation behaviour.
 */
#include "scenes/GearTemplates.h"

#include "data/GameConstants.h"
#include "engine/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/GearRotation.h"
#include "level/PlayFeel.h"
#include "level/kinds/KindRegistry.h"
#include "scenes/Palette.h"

namespace huefall {
namespace {
using Colour = GameEnums::SpriteColorType;

engine::Template GearTemplate(Colour colour, bool plain) {
    const Hue& hue = HueOf(colour);
    // The builder captures the colour and the flag by value and looks the hue up again, so it
    // holds no reference into this call.
    return engine::Template(std::string("Gear_") + (plain ? "plain" : hue.word), [colour, plain](engine::GameObject& root) {
        const Hue& h = HueOf(colour);
        // A plain gear keeps the tag the object came with.
        if (!plain) root.tag = h.tag;
        root.layer = GameConstants::GearLayer;
        auto* picture = root.AddComponent<engine::SpriteRenderer>();
        picture->sprite = std::string("gear_") + (plain ? "plain" : h.word);
        picture->color = plain ? engine::Color(0.6f, 0.6f, 0.6f) : h.color;
        // Twice the radius, so the picture spans exactly the solid disc.
        picture->size = {2 * PlayFeel::kGearRadius, 2 * PlayFeel::kGearRadius};
        auto* disc = root.AddComponent<engine::CircleCollider2D>();
        disc->SetRadius(PlayFeel::kGearRadius);
        auto* sense = root.AddComponent<engine::CircleCollider2D>();
        // Balls stop at the solid disc's edge, so the trigger has to reach past it to overlap
        // them.
        sense->SetRadius(PlayFeel::kGearRadius + PlayFeel::kGearSenseMargin);
        sense->SetIsTrigger(true);
        root.AddComponent<GearRotation>();
    });
}
}  // namespace

std::vector<engine::Template> GearTemplates() {
    std::vector<engine::Template> list;
    // Basic yields the grey, untagged "Gear_plain".
    for (Colour c : KindRegistry::Game().ListColours(KindFamily::Gear)) list.push_back(GearTemplate(c, c == Colour::Basic));
    return list;
}

}  // namespace huefall
