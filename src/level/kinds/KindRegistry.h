#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "level/kinds/ObjectKind.h"

namespace huefall {

// Every kind of object the game places or spawns, registered by family (one file each, see
// KindFamilies.h). A family's members are added in the order of its template list, so that
// order is written once, here, and the templates, the placement and the editor read it.
class KindRegistry {
public:
    struct Member {
        Member(GameEnums::NonBoosterType type, GameEnums::SpriteColorType c)
            : number(static_cast<int32_t>(type)), colour(c) {}
        // A kind that is spawned, never laid out.
        explicit Member(GameEnums::SpriteColorType c) : number(ObjectKind::kNotLaidOut), colour(c) {}

        int32_t number;
        GameEnums::SpriteColorType colour;
    };

    // The game's kinds, registered on first use.
    static const KindRegistry& Game();

    // Adds the members as entries 0, 1, ... of the family's list; throws on a number or name
    // taken before. Laid-out kinds are named after their stored number; spawned ones `<Colour>Ball`.
    void AddFamily(KindFamily family, std::initializer_list<Member> members, EditorOffer offer = {});
    void Add(ObjectKind kind);

    const ObjectKind* ByNumber(int32_t number) const;
    const ObjectKind* ByName(std::string_view name) const;
    // How many kinds layout records can name: numbers 0 to LaidOutCount() - 1.
    int LaidOutCount() const;

    // The colours of the family's template list, by entry.
    std::vector<GameEnums::SpriteColorType> ListColours(KindFamily family) const;
    // The family's list entry of a colour; nullopt when the family has no entry of it.
    std::optional<int> EntryOf(KindFamily family, GameEnums::SpriteColorType colour) const;

    const std::vector<ObjectKind>& All() const { return kinds_; }

private:
    std::vector<ObjectKind> kinds_;
    std::vector<int> byNumber_;  // index into kinds_, -1 for a gap
};

}  // namespace huefall
