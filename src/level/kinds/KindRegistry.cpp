/*
 * Builds the table of object kinds on first use and answers lookups by number, name, family and
 * colour. Each family's registration goes through AddFamily, which numbers the entries and passes
 * each kind to Add, where the checks are made. kinds_ keeps registration order, and byNumber_ maps
 * a stored number to a position in it. The lookups return pointers into kinds_, so adding another
 * kind can leave earlier pointers dangling.
 */
#include "level/kinds/KindRegistry.h"

#include <algorithm>
#include <stdexcept>

#include "data/EnumNames.h"
#include "data/GameConstants.h"
#include "data/TextParse.h"
#include "level/kinds/KindFamilies.h"

namespace huefall {
namespace {
KindRegistry BuildGameKinds() {
    KindRegistry kinds;
    RegisterBucketKinds(kinds);
    RegisterPipeKinds(kinds);
    RegisterFrameKinds(kinds);
    RegisterGearKinds(kinds);
    RegisterMovingBarKinds(kinds);
    RegisterFilterKinds(kinds);
    RegisterBallKinds(kinds);
    return kinds;
}

std::string NameOf(const KindRegistry::Member& member) {
    if (member.number != ObjectKind::kNotLaidOut) {
        return std::string(EnumName(static_cast<GameConstants::NonBoosterType>(member.number)));
    }
    return std::string(EnumName(member.colour)) + "Ball";
}
}  // namespace

const KindRegistry& KindRegistry::Game() {
    // Built once, on the first call. If a registration throws, nothing is kept and the next call
    // builds again.
    static const KindRegistry kinds = BuildGameKinds();
    return kinds;
}

void KindRegistry::AddFamily(KindFamily family, std::initializer_list<Member> members, EditorOffer offer) {
    int entry = 0;
    for (const Member& member : members) {
        Add(ObjectKind{NameOf(member), member.number, family, entry++, member.colour, offer});
    }
}

void KindRegistry::Add(ObjectKind kind) {
    if (kind.name.empty()) throw std::invalid_argument("an object kind needs a name");
    // ByName ignores case, so names that differ only in case clash too.
    if (ByName(kind.name)) throw std::invalid_argument("the object kind " + kind.name + " is registered twice");
    if (kind.IsLaidOut()) {
        if (kind.number < 0) throw std::invalid_argument("the object kind " + kind.name + " has a negative number");
        if (ByNumber(kind.number)) throw std::invalid_argument("the object kind number " + std::to_string(kind.number) + " is taken");
        // Grows the index to reach this number and marks the skipped ones as gaps: a first kind
        // numbered 4 makes five slots, 0 to 3 holding -1.
        if (byNumber_.size() <= static_cast<size_t>(kind.number)) byNumber_.resize(static_cast<size_t>(kind.number) + 1, -1);
        // The size before the push_back below is the position this kind will take.
        byNumber_[static_cast<size_t>(kind.number)] = static_cast<int>(kinds_.size());
    }
    kinds_.push_back(std::move(kind));
}

const ObjectKind* KindRegistry::ByNumber(int32_t number) const {
    if (number < 0 || static_cast<size_t>(number) >= byNumber_.size()) return nullptr;
    const int at = byNumber_[static_cast<size_t>(number)];
    return at < 0 ? nullptr : &kinds_[static_cast<size_t>(at)];
}

const ObjectKind* KindRegistry::ByName(std::string_view name) const {
    for (const ObjectKind& kind : kinds_) {
        if (EqualsIgnoreCase(kind.name, name)) return &kind;
    }
    return nullptr;
}

int KindRegistry::LaidOutCount() const {
    // Stops at the first gap: with numbers 0, 1, 2 and 4 taken, the count is 3.
    const auto gap = std::find(byNumber_.begin(), byNumber_.end(), -1);
    return static_cast<int>(gap - byNumber_.begin());
}

std::vector<GameConstants::SpriteColorType> KindRegistry::ListColours(KindFamily family) const {
    std::vector<GameConstants::SpriteColorType> colours;
    for (const ObjectKind& kind : kinds_) {
        if (kind.family != family) continue;
        if (colours.size() <= static_cast<size_t>(kind.entry)) colours.resize(static_cast<size_t>(kind.entry) + 1);
        colours[static_cast<size_t>(kind.entry)] = kind.colour;
    }
    return colours;
}

std::optional<int> KindRegistry::EntryOf(KindFamily family, GameConstants::SpriteColorType colour) const {
    for (const ObjectKind& kind : kinds_) {
        // The first match wins, so a family whose members share one colour, such as the frame
        // pieces, gives entry 0.
        if (kind.family == family && kind.colour == colour) return kind.entry;
    }
    return std::nullopt;
}

}  // namespace huefall
