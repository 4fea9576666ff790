/*
 * Converts the alert texts to and from JSON through one table that pairs each JSON key with a
 * pointer to the struct's field. Writing, reading and Members all walk this table, so no function
 * names a field itself. The list of key names given to the reader is derived from the same table
 * and cannot drift from it.
 */
#include "text/SystemAlertMessage.h"

#include <array>

#include "data/JsonReader.h"

namespace huefall {
namespace {

using M = SystemAlertMessage;
// A new field needs a row here and a larger count, otherwise it is neither read nor written. One
// row too many does not compile, but one too few leaves a last row with an empty name and a null
// member pointer. The strings are the JSON keys, so renaming a field must not change its string
// unless the data changes too.
const std::array<M::Member, 52> kMembers = {{
    {"TermsAndConditionsDescription", &M::TermsAndConditionsDescription},
    {"TermsOfServiceText", &M::TermsOfServiceText},
    {"AlertLoggedInMessage", &M::AlertLoggedInMessage},
    {"AlertAuthenticationError", &M::AlertAuthenticationError},
    {"AlertLoggedInErrorMessage", &M::AlertLoggedInErrorMessage},
    {"WelcomeText", &M::WelcomeText},
    {"ExistingUserText", &M::ExistingUserText},
    {"ProfileButtonShowing", &M::ProfileButtonShowing},
    {"RankShowingText", &M::RankShowingText},
    {"CoinShowingText", &M::CoinShowingText},
    {"AvatarShowingText", &M::AvatarShowingText},
    {"EditnameShowingText", &M::EditnameShowingText},
    {"NamingShowingText", &M::NamingShowingText},
    {"SignInShowingText", &M::SignInShowingText},
    {"InventoryShowText", &M::InventoryShowText},
    {"HomeShowText", &M::HomeShowText},
    {"ClickPlayButton", &M::ClickPlayButton},
    {"FirstDrawLineText", &M::FirstDrawLineText},
    {"SecondDrawText", &M::SecondDrawText},
    {"ShieldInstruction", &M::ShieldInstruction},
    {"BarCoaterInstruction", &M::BarCoaterInstruction},
    {"ColourChangersInstruction", &M::ColourChangersInstruction},
    {"LineClearersInstruction", &M::LineClearersInstruction},
    {"GlueInstruction", &M::GlueInstruction},
    {"FilterInstruction", &M::FilterInstruction},
    {"SlowmotionInstruction", &M::SlowmotionInstruction},
    {"FastMotionInstruction", &M::FastMotionInstruction},
    {"DoubleTargetInstruction", &M::DoubleTargetInstruction},
    {"DisableNegativeInstruction", &M::DisableNegativeInstruction},
    {"TrophiesInstruction", &M::TrophiesInstruction},
    {"UndoInstruction", &M::UndoInstruction},
    {"TimeCapsuleInstruction", &M::TimeCapsuleInstruction},
    {"ColourfiltersInstruction", &M::ColourfiltersInstruction},
    {"MovingBarInstruction", &M::MovingBarInstruction},
    {"Movablecolourfilters", &M::Movablecolourfilters},
    {"GearsInstruction", &M::GearsInstruction},
    {"GearsTextureChangeText", &M::GearsTextureChangeText},
    {"ColoredBallCollidingInstruction", &M::ColoredBallCollidingInstruction},
    {"InoutLoaderPipeText", &M::InoutLoaderPipeText},
    {"LossTimeText", &M::LossTimeText},
    {"LossNoTargeText", &M::LossNoTargeText},
    {"LossNoBrushed", &M::LossNoBrushed},
    {"LineRestrictionText", &M::LineRestrictionText},
    {"NoEnoughCoinsText", &M::NoEnoughCoinsText},
    {"EpisodeBoughtText", &M::EpisodeBoughtText},
    {"ThemeBoughtText", &M::ThemeBoughtText},
    {"BallCollideColorChangeText", &M::BallCollideColorChangeText},
    {"NextEpisodeAlertMessageText", &M::NextEpisodeAlertMessageText},
    {"NewUpdateText", &M::NewUpdateText},
    {"ShowingHowToDrawText", &M::ShowingHowToDrawText},
    {"ShowingMultipleLineDrawText", &M::ShowingMultipleLineDrawText},
    {"ShowLevelWonText", &M::ShowLevelWonText},
}};

// Has to stay below kMembers, because it is filled from it and a file's variables are initialised
// from top to bottom.
const std::array<std::string_view, kMembers.size()> kNames = [] {
    std::array<std::string_view, kMembers.size()> names{};
    // Copies only the view; the characters belong to string literals, which live as long as the
    // program.
    for (size_t i = 0; i < kMembers.size(); ++i) names[i] = kMembers[i].name;
    return names;
}();

}  // namespace

// The span looks into a static array, so callers may keep it.
std::span<const SystemAlertMessage::Member> SystemAlertMessage::Members() { return kMembers; }

void to_json(Json& json, const SystemAlertMessage& message) {
    // Starts from an empty object, so nothing that json held before survives.
    json = Json::object();
    // The dot binds tighter than the pointer-to-member operator, so this reads as
    // message.*(member.text). Every row is written, whether or not its field holds a text.
    for (const auto& member : kMembers) json[std::string(member.name)] = TextJson(message.*member.text);
}

void from_json(const Json& json, SystemAlertMessage& message) {
    JsonReader reader(json, "SystemAlertMessage", kNames);
    // Each field is assigned, so a message that is read into again keeps none of its earlier
    // texts.
    for (const auto& member : kMembers) message.*member.text = reader.Text(member.name);
}

}  // namespace huefall
