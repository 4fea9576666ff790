/*
 * Answers the editor's questions about object kinds by looking the number up in the kind registry
 * on each call, keeping no table of its own. An unknown number is not an error: the queries then
 * give false, an empty name or a default.
 */
#include "editor/ObjectKinds.h"

#include "data/TextParse.h"
#include "level/kinds/KindRegistry.h"

namespace huefall {
namespace {
const ObjectKind* Find(int type) { return KindRegistry::Game().ByNumber(type); }

bool InFamily(int type, KindFamily family) {
    const ObjectKind* kind = Find(type);
    return kind && kind->family == family;
}
}  // namespace

int ObjectKinds::Count() { return KindRegistry::Game().LaidOutCount(); }

bool ObjectKinds::IsKnown(int type) { return Find(type) != nullptr; }
bool ObjectKinds::IsBucket(int type) { return InFamily(type, KindFamily::Bucket); }
bool ObjectKinds::IsSpawnPipe(int type) { return InFamily(type, KindFamily::SpawnPipe); }
bool ObjectKinds::IsEntryPipe(int type) { return InFamily(type, KindFamily::EntryPipe); }

bool ObjectKinds::HasExit(int type) {
    const ObjectKind* kind = Find(type);
    return kind && kind->editor.secondPoint == SecondPoint::Exit;
}

std::string ObjectKinds::Name(int type) {
    const ObjectKind* kind = Find(type);
    return kind ? kind->name : std::string();
}

std::optional<int> ObjectKinds::FromText(std::string_view text) {
    const KindRegistry& kinds = KindRegistry::Game();
    // Names are tried before numbers. A kind that is not laid out is not accepted by name, and its
    // text goes on to the number parse.
    if (const ObjectKind* named = kinds.ByName(text); named && named->IsLaidOut()) return named->number;
    auto number = ParseInt32Text(text);
    // Text such as "11" must parse as a 32-bit integer and also be a number the registry knows.
    if (!number || !kinds.ByNumber(*number)) return std::nullopt;
    return *number;
}

GameEnums::SpriteColorType ObjectKinds::ColourOf(int type) {
    const ObjectKind* kind = Find(type);
    return kind ? kind->colour : GameEnums::SpriteColorType::Basic;
}

engine::Vector2 ObjectKinds::Footprint(int type) {
    const ObjectKind* kind = Find(type);
    // An unknown kind gets the footprint of a default EditorOffer, so its marker still has a size.
    return kind ? kind->editor.footprint : EditorOffer{}.footprint;
}

}  // namespace huefall
