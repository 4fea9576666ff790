/*
 * Recognises a preference key by its exact name or by the shape of a marker, and answers with the
 * kind of value kept under it. KindOf tries the exact names first, then the marker prefixes, and
 * gives nothing for any other key.
 */
#include "data/store/PlainKeys.h"

#include <string_view>

#include "data/GameConstants.h"

namespace huefall {
namespace {

using Kind = engine::PrefValue::Kind;
using C = GameConstants;

bool IsNumber(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// prefix + "<episode>_<level>" (levelToo) or prefix + "<episode>".
bool IsMarker(std::string_view key, std::string_view prefix, bool levelToo) {
    // substr clamps its length, so a key shorter than the prefix just fails to match; past this
    // line the second substr cannot start out of range.
    if (key.substr(0, prefix.size()) != prefix) return false;
    std::string_view rest = key.substr(prefix.size());
    if (!levelToo) return IsNumber(rest);
    const auto split = rest.find('_');
    // "3_12" passes, while "3_", "_12" and "3_1_2" fail: the split is at the first underscore, and
    // IsNumber refuses an empty part or a further underscore.
    return split != std::string_view::npos && IsNumber(rest.substr(0, split)) && IsNumber(rest.substr(split + 1));
}

}  // namespace

std::optional<Kind> PlainKeys::KindOf(const std::string& key) {
    struct Named { const char* key; Kind kind; };
    static constexpr Named named[] = {
        {C::ReturningUser, Kind::Text},     {C::LineDrawn, Kind::Int},        {C::TolkOfflineReward, Kind::Text},
        {C::RatingPanelShown, Kind::Int},   {C::PrefUndoTotalTime, Kind::Int}, {C::UrlPrefixKey, Kind::Text},
    };
    for (const auto& n : named) {
        if (key == n.key) return n.kind;
    }
    if (IsMarker(key, C::UserAlreadyWonLevel, true) || IsMarker(key, C::UserLossLevel, true)) return Kind::Text;
    if (IsMarker(key, C::StartedLevel, true) || IsMarker(key, C::BestStarsLevel, true) || IsMarker(key, C::BestRedBallsLevel, true))
        return Kind::Int;
    if (IsMarker(key, EpisodeMarkerPrefix, false)) return Kind::Int;
    return std::nullopt;
}

}  // namespace huefall
