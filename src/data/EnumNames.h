/*
 * Turns enumeration values into names and text back into values, through one static table for each
 * GameEnums enumeration. The macro specialises EnumNames with a table whose positions are the enum
 * numbers; EnumFromText hands that table to the shared EnumNumberFromText and casts the number it
 * gets back, while EnumName indexes the table directly. The tables are compile-time data, so
 * nothing has to be set up before use. A change to an enumeration in GameEnums.h needs the same
 * change here, at the same position.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "data/GameEnums.h"

namespace huefall {

// Member names of each enumeration, indexed by value (every enumeration runs 0..N-1).
// Readers accept a name or the number; writers always write the number.
template <class E>
struct EnumNames;

// Nothing compares the list with the enumeration: the array length comes from the names given, so
// a name left out moves each later one down by a number without a compile error. An enumeration
// without a line below leaves EnumNames<E> incomplete, and looking up its names does not compile.
// The uses must stand in namespace huefall, where the template is declared.
#define HUEFALL_ENUM_NAMES(E, ...)                                                   \
    template <>                                                                      \
    struct EnumNames<GameEnums::E> {                                             \
        static constexpr std::string_view names[] = {__VA_ARGS__};                   \
    }

HUEFALL_ENUM_NAMES(AdEngine, "Unity", "Facebook", "AdMob", "InMobi");
HUEFALL_ENUM_NAMES(AdsStatus, "Error", "Skipped", "Finished", "Failed", "AdNotAvailable");
HUEFALL_ENUM_NAMES(AdType, "VideoTypeAd", "RewardTypeAd", "BannerTypeAd", "DisplayTypeAd", "Empty");
HUEFALL_ENUM_NAMES(AlertMessage, "Success", "AuthenticationError", "DataConnectionError");
// A stored name is matched against these texts, so their spelling is part of what can be read,
// Shileds at position 9 included.
HUEFALL_ENUM_NAMES(BoosterType, "BoosterBarCoaters", "BoosterColorChangers", "BoosterLineClearers",
                   "BoosterGlue", "BoosterFilters", "BoosterSlowMotion", "BoosterFastMotion",
                   "DoubleTarget", "DisableNBalls", "Shileds", "Trophies", "Hints", "TimeCapsules");
HUEFALL_ENUM_NAMES(BoosterUpdated, "Updated", "NotUpdated");
HUEFALL_ENUM_NAMES(CheckStatus, "Enable", "Disable");
HUEFALL_ENUM_NAMES(GameLoseReason, "DueToTime", "TargetNotReached", "DueToNoBrush");
HUEFALL_ENUM_NAMES(InstructionType, "Disabled", "OpeningInstruction", "ProfileIntroduction",
                   "ClickPlayButton", "FirstDrawLine", "DrawingWaitProcess", "SecondDrawLine",
                   "ShieldInstruction", "SlowTimerInstruction", "TimerCapsuleInstruction",
                   "ColourChangerInstruction", "BarCoatersInstruction", "LineClearersInstruction",
                   "GlueInstruction", "FiltersInstruction", "FastMotionInstruction",
                   "DoubleTargetInstruction", "DisableNBallsInstruction", "TrophiesInstruction",
                   "UndoInstruction", "ColorFiltersInstruction", "MovingBarInstruction",
                   "MovableColorFiltersInstruction", "GearInstruction", "GearTextureInstruction",
                   "ColoredBallInstruction", "HintsInstruction", "HighlightingInventory",
                   "InOuTLoderPipe", "LineRestriction", "BallCollideColorChangeInstruction",
                   "FirstdrawLineTwo");
// 47 names for the values 0 to 46. Useful marks when editing: RedBucket is at 11, BlueFilter at
// 19, RedGear at 26.
HUEFALL_ENUM_NAMES(NonBoosterType, "Bucket", "LoaderPipe", "BackGround", "Gear", "MovingRigidBar",
                   "RedFilter", "BackgroundMiddleBar", "BackgroundVerticalBar", "BackgroundCrossBar",
                   "OutLoderPipe", "InLoaderPipe", "RedBucket", "BlueBucket", "YellowBucket",
                   "GreenBucket", "MagentaBucket", "CyanBucket", "BlackBucket", "OrangeBucket",
                   "BlueFilter", "YellowFilter", "GreenFilter", "MagentaFilter", "CyanFilter",
                   "BlackFilter", "OrangeFilter", "RedGear", "BlueGear", "YellowGear", "GreenGear",
                   "MagentaGear", "CyanGear", "BlackGear", "OrangeGear",
                   "BackgroundLeftTopOpenCrossBar", "BackgroundRightTopOpenCrossBar",
                   "BackgroundLeftDownOpenCrossBar", "BackgroundRightDownOpenCrossBar",
                   "BackgroundRightOpenMiddleBar", "BackgroundLeftOpenMiddleBar",
                   "BackgroundLeftSideTShapeBar", "BackgroundRightSideTShapeBar",
                   "BackgroundTopOpenVerticalBar", "BackgroundBottomOpenVerticalBar",
                   "BackgroundRightSideDoubleOpenTShapeBar", "HalfLoaderPipe",
                   "BackgroundCenterOpenMiddleBar");
HUEFALL_ENUM_NAMES(ProgressStatus, "Locked", "Unlocked", "Inprogress", "Completed", "Active");
HUEFALL_ENUM_NAMES(SpawnBallType, "Basic", "Bouncy", "Friction", "Mass", "Gravity");
HUEFALL_ENUM_NAMES(SpriteColorType, "Basic", "Red", "Yellow", "Green", "Blue", "Magenta", "Cyan",
                   "Black", "Orange");
HUEFALL_ENUM_NAMES(ThemeType, "Basic", "Space", "Beach");
HUEFALL_ENUM_NAMES(UserAvatar, "Funny", "Cool", "Happy", "Simple", "Legend", "Dude", "Excited",
                   "Confident");
HUEFALL_ENUM_NAMES(Language, "English", "Hindi", "Telugu", "Tamil", "Kannada", "Bengali",
                   "Malayalam", "Marathi", "Gujrati", "Portuguese", "Spanish");
HUEFALL_ENUM_NAMES(BucketStatus, "NotFilled", "Filled");
HUEFALL_ENUM_NAMES(HintsType, "None", "MainList", "SecondList", "ThirdList", "FourthList", "AnyList",
                   "AnyListOne", "AnyListTwo", "AnyListThree");
HUEFALL_ENUM_NAMES(WatchAdFor, "None", "Undo", "Brush");

#undef HUEFALL_ENUM_NAMES

// The number named by `text`: a member name in any letter case, or a decimal integer
// (any 32-bit value, named or not, as stored records may carry numbers this build does not name).
std::optional<int32_t> EnumNumberFromText(std::string_view text, std::span<const std::string_view> names);

// E cannot be deduced from the argument, so the caller names it:
// EnumFromText<GameEnums::ThemeType>("Space") finds position 1 and gives ThemeType::Space.
template <class E>
std::optional<E> EnumFromText(std::string_view text) {
    auto number = EnumNumberFromText(text, EnumNames<E>::names);
    // Unreadable text stays distinct from 0, which is a real member of each enumeration here.
    if (!number) return std::nullopt;
    // The underlying type is fixed as int32_t, so the cast is defined for numbers without a member
    // too. A switch over the result must expect them.
    return static_cast<E>(*number);
}

// The member name of `value`, or "" for a number without a name.
template <class E>
std::string_view EnumName(E value) {
    auto index = static_cast<int32_t>(value);
    std::span<const std::string_view> names = EnumNames<E>::names;
    // ProgressStatus has five names, so 4 gives "Active", while 5 or -1 gives the empty view
    // instead of reading outside the table.
    if (index < 0 || static_cast<size_t>(index) >= names.size()) return {};
    // The view points at a string literal and so stays valid for the whole run.
    return names[static_cast<size_t>(index)];
}

}  // namespace huefall
