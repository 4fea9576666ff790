/*
 * Defines the numbered choices that the game's records, level data and advertising code share, as
 * scoped enumerations inside one type. Each has int32_t as its fixed underlying type, so it can
 * hold a stored number that has no member. Each also has a member at 0, which is what a
 * zero-initialised value means. New members go at the end, with their names added at the same
 * position in EnumNames.h.
 */
#pragma once
#include <cstdint>

namespace huefall {

// The game's enumerations. Their numbers are written into stored records, so they must never be
// renumbered; member names are accepted on reading (see EnumNames.h).
struct GameEnums {
    // Only a scope for the enumerations; GameConstants inherits from it to offer them under its
    // own name.
    GameEnums() = delete;

    enum class AdEngine : int32_t { Unity = 0, Facebook = 1, AdMob = 2, InMobi = 3 };

    // Error and Failed are separate results, 0 and 3, so a test for one misses the other.
    enum class AdsStatus : int32_t { Error = 0, Skipped = 1, Finished = 2, Failed = 3, AdNotAvailable = 4 };

    // Empty is 4, not 0, so a zero-initialised value means VideoTypeAd and "no ad" has to be set
    // explicitly.
    enum class AdType : int32_t {
        VideoTypeAd = 0, RewardTypeAd = 1, BannerTypeAd = 2, DisplayTypeAd = 3, Empty = 4
    };

    enum class AlertMessage : int32_t { Success = 0, AuthenticationError = 1, DataConnectionError = 2 };

    enum class BoosterType : int32_t {
        BoosterBarCoaters = 0, BoosterColorChangers = 1, BoosterLineClearers = 2, BoosterGlue = 3,
        BoosterFilters = 4, BoosterSlowMotion = 5, BoosterFastMotion = 6, DoubleTarget = 7,
        DisableNBalls = 8, Shileds = 9, Trophies = 10, Hints = 11, TimeCapsules = 12
    };

    // Reversed from a bool: true converts to 1, which is NotUpdated. Compare with the members
    // instead of converting.
    enum class BoosterUpdated : int32_t { Updated = 0, NotUpdated = 1 };

    // Enable is 0 so that a record missing the member reads as Enable.
    enum class CheckStatus : int32_t { Enable = 0, Disable = 1 };

    enum class GameLoseReason : int32_t { DueToTime = 0, TargetNotReached = 1, DueToNoBrush = 2 };

    // The numbers do not give the order of the steps: FirstDrawLine is 4, while FirstdrawLineTwo
    // is 31.
    enum class InstructionType : int32_t {
        Disabled = 0, OpeningInstruction = 1, ProfileIntroduction = 2, ClickPlayButton = 3,
        FirstDrawLine = 4, DrawingWaitProcess = 5, SecondDrawLine = 6, ShieldInstruction = 7,
        SlowTimerInstruction = 8, TimerCapsuleInstruction = 9, ColourChangerInstruction = 10,
        BarCoatersInstruction = 11, LineClearersInstruction = 12, GlueInstruction = 13,
        FiltersInstruction = 14, FastMotionInstruction = 15, DoubleTargetInstruction = 16,
        DisableNBallsInstruction = 17, TrophiesInstruction = 18, UndoInstruction = 19,
        ColorFiltersInstruction = 20, MovingBarInstruction = 21, MovableColorFiltersInstruction = 22,
        GearInstruction = 23, GearTextureInstruction = 24, ColoredBallInstruction = 25,
        HintsInstruction = 26, HighlightingInventory = 27, InOuTLoderPipe = 28, LineRestriction = 29,
        BallCollideColorChangeInstruction = 30, FirstdrawLineTwo = 31
    };

    // Coloured members are not in colour order: red filter is 5, the other filters 19 to 25.
    enum class NonBoosterType : int32_t {
        Bucket = 0, LoaderPipe = 1, BackGround = 2, Gear = 3, MovingRigidBar = 4, RedFilter = 5,
        BackgroundMiddleBar = 6, BackgroundVerticalBar = 7, BackgroundCrossBar = 8, OutLoderPipe = 9,
        InLoaderPipe = 10, RedBucket = 11, BlueBucket = 12, YellowBucket = 13, GreenBucket = 14,
        MagentaBucket = 15, CyanBucket = 16, BlackBucket = 17, OrangeBucket = 18, BlueFilter = 19,
        YellowFilter = 20, GreenFilter = 21, MagentaFilter = 22, CyanFilter = 23, BlackFilter = 24,
        OrangeFilter = 25, RedGear = 26, BlueGear = 27, YellowGear = 28, GreenGear = 29,
        MagentaGear = 30, CyanGear = 31, BlackGear = 32, OrangeGear = 33,
        BackgroundLeftTopOpenCrossBar = 34, BackgroundRightTopOpenCrossBar = 35,
        BackgroundLeftDownOpenCrossBar = 36, BackgroundRightDownOpenCrossBar = 37,
        BackgroundRightOpenMiddleBar = 38, BackgroundLeftOpenMiddleBar = 39,
        BackgroundLeftSideTShapeBar = 40, BackgroundRightSideTShapeBar = 41,
        BackgroundTopOpenVerticalBar = 42, BackgroundBottomOpenVerticalBar = 43,
        BackgroundRightSideDoubleOpenTShapeBar = 44, HalfLoaderPipe = 45,
        BackgroundCenterOpenMiddleBar = 46
    };

    // Not a scale of progress, since Active lies above Completed: a test such as status >=
    // Completed also accepts Active.
    enum class ProgressStatus : int32_t { Locked = 0, Unlocked = 1, Inprogress = 2, Completed = 3, Active = 4 };

    enum class SpawnBallType : int32_t { Basic = 0, Bouncy = 1, Friction = 2, Mass = 3, Gravity = 4 };

    // The order differs from the coloured members of NonBoosterType, so no fixed offset links
    // them. Adding 10 turns Red (1) into RedBucket (11), but Yellow (2) into 12, which is
    // BlueBucket.
    enum class SpriteColorType : int32_t {
        Basic = 0, Red = 1, Yellow = 2, Green = 3, Blue = 4, Magenta = 5, Cyan = 6, Black = 7, Orange = 8
    };

    enum class ThemeType : int32_t { Basic = 0, Space = 1, Beach = 2 };

    enum class UserAvatar : int32_t {
        Funny = 0, Cool = 1, Happy = 2, Simple = 3, Legend = 4, Dude = 5, Excited = 6, Confident = 7
    };

    enum class Language : int32_t {
        English = 0, Hindi = 1, Telugu = 2, Tamil = 3, Kannada = 4, Bengali = 5, Malayalam = 6,
        Marathi = 7, Gujrati = 8, Portuguese = 9, Spanish = 10
    };

    // Here 1 is the positive answer, the opposite of BoosterUpdated.
    enum class BucketStatus : int32_t { NotFilled = 0, Filled = 1 };

    // The number words do not match the values: AnyListOne is 6, because AnyList without a number
    // takes 5.
    enum class HintsType : int32_t {
        None = 0, MainList = 1, SecondList = 2, ThirdList = 3, FourthList = 4, AnyList = 5,
        AnyListOne = 6, AnyListTwo = 7, AnyListThree = 8
    };

    // None at 0 keeps a zero-initialised value from naming a reward.
    enum class WatchAdFor : int32_t { None = 0, Undo = 1, Brush = 2 };
};

}  // namespace huefall
