/*
 * Holds a fixed set of help and alert texts, each of which may be absent, and declares their
 * conversion to and from JSON. The Members list pairs a name with a pointer to the matching field,
 * so code can walk over the texts in a loop instead of naming them one by one. The struct has no
 * state beyond these texts, and a new object starts with none of them set.
 */
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/JsonFwd.h"

namespace huefall {

// The older holder of help and alert texts, read from the packed "AlertInstructionText".
// Its texts are shown as they stand, in every language.
struct SystemAlertMessage {
    // An optional keeps "no text given" (nullopt) apart from a text that is given but empty, so
    // test for a value before reading one.
    std::optional<std::string> TermsAndConditionsDescription;
    std::optional<std::string> TermsOfServiceText;
    std::optional<std::string> AlertLoggedInMessage;
    std::optional<std::string> AlertAuthenticationError;
    std::optional<std::string> AlertLoggedInErrorMessage;
    std::optional<std::string> WelcomeText;
    std::optional<std::string> ExistingUserText;
    std::optional<std::string> ProfileButtonShowing;
    std::optional<std::string> RankShowingText;
    std::optional<std::string> CoinShowingText;
    std::optional<std::string> AvatarShowingText;
    std::optional<std::string> EditnameShowingText;
    std::optional<std::string> NamingShowingText;
    std::optional<std::string> SignInShowingText;
    std::optional<std::string> InventoryShowText;
    std::optional<std::string> HomeShowText;
    std::optional<std::string> ClickPlayButton;
    std::optional<std::string> FirstDrawLineText;
    std::optional<std::string> SecondDrawText;
    std::optional<std::string> ShieldInstruction;
    std::optional<std::string> BarCoaterInstruction;
    std::optional<std::string> ColourChangersInstruction;
    std::optional<std::string> LineClearersInstruction;
    std::optional<std::string> GlueInstruction;
    std::optional<std::string> FilterInstruction;
    std::optional<std::string> SlowmotionInstruction;
    std::optional<std::string> FastMotionInstruction;
    std::optional<std::string> DoubleTargetInstruction;
    std::optional<std::string> DisableNegativeInstruction;
    std::optional<std::string> TrophiesInstruction;
    std::optional<std::string> UndoInstruction;
    std::optional<std::string> TimeCapsuleInstruction;
    std::optional<std::string> ColourfiltersInstruction;
    std::optional<std::string> MovingBarInstruction;
    std::optional<std::string> Movablecolourfilters;
    std::optional<std::string> GearsInstruction;
    std::optional<std::string> GearsTextureChangeText;
    std::optional<std::string> ColoredBallCollidingInstruction;
    std::optional<std::string> InoutLoaderPipeText;
    std::optional<std::string> LossTimeText;
    std::optional<std::string> LossNoTargeText;
    std::optional<std::string> LossNoBrushed;
    std::optional<std::string> LineRestrictionText;
    std::optional<std::string> NoEnoughCoinsText;
    std::optional<std::string> EpisodeBoughtText;
    std::optional<std::string> ThemeBoughtText;
    std::optional<std::string> BallCollideColorChangeText;
    std::optional<std::string> NextEpisodeAlertMessageText;
    std::optional<std::string> NewUpdateText;
    std::optional<std::string> ShowingHowToDrawText;
    std::optional<std::string> ShowingMultipleLineDrawText;
    std::optional<std::string> ShowLevelWonText;

    // Links a name to a field of the struct, not to a field of one particular object. For a Member
    // m whose pointer is &SystemAlertMessage::WelcomeText, message.*(m.text) reads or sets the
    // WelcomeText of that message.
    struct Member {
        // A view owns no characters, so the name must refer to storage that lives at least as long
        // as the entry, such as a string literal.
        std::string_view name;
        std::optional<std::string> SystemAlertMessage::*text;
    };
    // The span only refers to the entries, so their array must outlive the call. A field added
    // above needs its entry at the same position to keep the promised order.
    static std::span<const Member> Members();  // in declaration order
};

// Both functions take the message type as an argument and sit in its namespace, so
// argument-dependent lookup can find them from generic JSON code. Moving them to another namespace
// would break that.
void to_json(Json& json, const SystemAlertMessage& message);
// Fills an object the caller already has, so it must be constructed first; the default member
// values make that possible without arguments.
void from_json(const Json& json, SystemAlertMessage& message);

}  // namespace huefall
