#pragma once
#include <cstdint>
#include <string>

namespace huefall {

// The game's fixed vocabulary. Enumeration numbers are written into stored records, so they
// must never be renumbered; member names are accepted on reading (see EnumNames.h).
struct GameConstants {
    GameConstants() = delete;

    // ---- Enumerations ----

    enum class AdEngine : int32_t { Unity = 0, Facebook = 1, AdMob = 2, InMobi = 3 };

    enum class AdsStatus : int32_t { Error = 0, Skipped = 1, Finished = 2, Failed = 3, AdNotAvailable = 4 };

    enum class AdType : int32_t {
        VideoTypeAd = 0, RewardTypeAd = 1, BannerTypeAd = 2, DisplayTypeAd = 3, Empty = 4
    };

    enum class AlertMessage : int32_t { Success = 0, AuthenticationError = 1, DataConnectionError = 2 };

    enum class BoosterType : int32_t {
        BoosterBarCoaters = 0, BoosterColorChangers = 1, BoosterLineClearers = 2, BoosterGlue = 3,
        BoosterFilters = 4, BoosterSlowMotion = 5, BoosterFastMotion = 6, DoubleTarget = 7,
        DisableNBalls = 8, Shileds = 9, Trophies = 10, Hints = 11, TimeCapsules = 12
    };

    enum class BoosterUpdated : int32_t { Updated = 0, NotUpdated = 1 };

    // Enable is 0 so that a record missing the member reads as Enable.
    enum class CheckStatus : int32_t { Enable = 0, Disable = 1 };

    enum class GameLoseReason : int32_t { DueToTime = 0, TargetNotReached = 1, DueToNoBrush = 2 };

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

    enum class ProgressStatus : int32_t { Locked = 0, Unlocked = 1, Inprogress = 2, Completed = 3, Active = 4 };

    enum class SpawnBallType : int32_t { Basic = 0, Bouncy = 1, Friction = 2, Mass = 3, Gravity = 4 };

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

    enum class BucketStatus : int32_t { NotFilled = 0, Filled = 1 };

    enum class HintsType : int32_t {
        None = 0, MainList = 1, SecondList = 2, ThirdList = 3, FourthList = 4, AnyList = 5,
        AnyListOne = 6, AnyListTwo = 7, AnyListThree = 8
    };

    enum class WatchAdFor : int32_t { None = 0, Undo = 1, Brush = 2 };

    // ---- Named numbers (the names do not follow the values) ----

    static constexpr float PointZeroConstant = 0.0f;
    static constexpr float PointOneConstantValue = 0.1f;
    static constexpr float PointTwoConstantValue = 0.2f;
    static constexpr float PointZeroTwoFive = 0.25f;
    static constexpr float PointThreeConstantValue = 0.3f;
    static constexpr float PointFiveConstantValue = 0.5f;
    static constexpr float PointOneZeroConstant = 1.0f;
    static constexpr float PointOneTwoFiveConstant = 1.25f;
    static constexpr float PointOneFiveConstant = 1.5f;
    static constexpr float PointTwoZeroConstant = 2.0f;
    static constexpr float PointTwoFiveConstant = 2.5f;
    static constexpr float PointTwoSevenFiveConstant = 2.75f;
    static constexpr float PointThreeConstant = 3.0f;
    static constexpr float PointThreeFiveConstant = 3.25f;
    static constexpr float PointFourConstant = 4.0f;
    static constexpr float PointFourFiveConstant = 4.25f;
    static constexpr float PFourFiveConstant = 4.5f;
    static constexpr float PointFiveConstant = 5.0f;
    static constexpr bool TrueCondition = true;
    static constexpr bool FalseCondition = false;

    // ---- Version ----

    static constexpr const char* GameVersion = "v5.6";
    static constexpr float CurrentGameVersion = 5.6f;

    // ---- Level play ----

    static constexpr float PlayTime = 180.0f;
    static constexpr float PlayTimeSecond = 60.0f;
    static constexpr float TimeMultiplier = 1.0f;
    static constexpr float SpawnTime = 0.7f;
    static constexpr float SpawnDelay = 0.7f;
    static constexpr int32_t RotationValue = 150;
    static constexpr int32_t TotalLevel = 29;             // highest level number of episodes 1 and up
    static constexpr int32_t EpisodeZeroTotalLevel = 39;  // highest level number of episode 0
    static constexpr int32_t RankCalculatingValue = 25;
    static constexpr float DefaultCameraWidth = 480.0f;
    static constexpr float DefaultCameraHeight = 800.0f;
    static constexpr float GearTextureBallSize = 0.04f;

    // ---- Physics layers and object tags ----

    static constexpr int32_t BallLayer = 8;
    static constexpr int32_t BoundaryLayer = 10;
    static constexpr int32_t FilterLayer = 11;
    static constexpr int32_t GearLayer = 13;
    static constexpr int32_t PipeLayer = 14;
    static constexpr const char* BucketTag = "Bucket";
    static constexpr const char* FilterTag = "Filter";
    static constexpr const char* HiddenBucketCollider = "HiddenBucket";
    static constexpr const char* HiddenBucketTag = "HiddenBucket";
    static constexpr const char* MovingRigidBarTag = "MovingRigidBar";
    static constexpr const char* LineDrawTag = "LineDraw";
    static constexpr const char* BallDisableZone = "BallDisableZone";
    static constexpr const char* BasicTag = "Spawnee";
    static constexpr const char* RedTag = "Red";
    static constexpr const char* BlueTag = "Blue";
    static constexpr const char* GreenTag = "Green";
    static constexpr const char* YellowTag = "Yellow";
    static constexpr const char* CyanTag = "Cyan";
    static constexpr const char* BlackTag = "Black";
    static constexpr const char* MagentaTag = "Magenta";
    static constexpr const char* OrangeTag = "Orange";

    // ---- Keys of the level-object and ball property bags ----

    static constexpr const char* NonBoosterTypeName = "type";
    static constexpr const char* SpawnItemType = "type";
    static constexpr const char* BoosterTypeName = "type";
    static constexpr const char* NonBoosterXpos = "positonX";
    static constexpr const char* NonBoosterYpos = "positonY";
    static constexpr const char* NonBoosterAngle = "angle";
    static constexpr const char* NonBoosterColor = "color";
    static constexpr const char* SpawnItemColor = "color";
    static constexpr const char* NonBoosterMovingPosx = "movingPosX";
    static constexpr const char* NonBoosterMovingPosy = "movingPosY";
    static constexpr const char* NonBoosterIsMoving = "isMovingEnable";
    static constexpr const char* HintListType = "hintListType";
    static constexpr const char* SpawnItemXpos = "spawneeXpos";
    static constexpr const char* SpawnItemYpos = "spawneeYpos";
    static constexpr const char* SpawnItemFriction = "friction";
    static constexpr const char* SpawnItemBounciness = "bouciness";
    static constexpr const char* SpawnItemlMass = "mass";
    static constexpr const char* SpawnItemGravity = "gravity";

    // ---- Names of placed boosters ----

    static constexpr const char* BoosterBarCoaters = "barcoaters";
    static constexpr const char* BoosterColorChangers = "colourChangers";
    static constexpr const char* BoosterLineClearers = "lineClearers";
    static constexpr const char* BoosterGlue = "glue";
    static constexpr const char* BoosterFilters = "filters";
    static constexpr const char* BoosterSlowMotion = "slowmotion";
    static constexpr const char* BoosterFastMotion = "fastmotion";
    static constexpr const char* BoosterDoubleTarget = "doubleTarget";
    static constexpr const char* BoosterDisableNBalls = "disableNegativeBalls";
    static constexpr const char* BoosterShileds = "shields";
    static constexpr const char* BoosterTrophies = "trophies";
    static constexpr const char* BoosterUndo = "undo";
    static constexpr const char* BoosterTimeCapsules = "timeCapsules";

    // ---- Packed resources and stored records ----

    static constexpr const char* DefaultGameLayout = "DefaultGameState";
    static constexpr const char* DefaultGameObjectProperties = "DefaultGameObjectProperties";
    static constexpr const char* DefaultUserDataModel = "DefaultUserProperties";
    static constexpr const char* GameUiHelpProperties = "AlertInstructionText";
    static constexpr const char* UserUpdates = "UserUpdate";
    static constexpr const char* Localization = "localisation";
    static constexpr const char* DefaultTime = "DefaultGameTime";
    static constexpr const char* GameObjectState = "GameObjectState.json";
    static constexpr const char* UserDataModelState = "UserDataModelState.json";
    static constexpr const char* UserStateJson = "GameUserState.json";
    static constexpr const char* PreviousUpdateKey = "tolkSeventeenUpdates.json";
    static constexpr const char* UserAfterUpdates = "tolkEighteenteenUpdates.json";

    // The store's pass phrase is a deployment setting; this default is the phrase existing saves
    // were written with, so they keep loading.
    static constexpr const char* PassPhraseSetting = "store.passPhrase";
    static constexpr const char* DefaultGamePassPhrase = "mola48613577riun";
    static std::string GamePassPhrase();

    // ---- Plain preference keys ----

    static constexpr const char* ReturningUser = "returning_user_afterDays";
    static constexpr const char* LineDrawn = "TotalLineDrawn";
    static constexpr const char* UserAlreadyWonLevel = "UserWonLevel_";
    static constexpr const char* UserLossLevel = "UserLossLevel_";
    static constexpr const char* RatingPanelShown = "RatingPanelShown";
    static constexpr const char* WronBallNotice = "WronBallNotice";
    static constexpr const char* PrefUndoTotalTime = "TotalTimeWatchedAdForUndo";
    static constexpr const char* StartedLevel = "tolkstartThisLevel_";
    // The most stars a level was won with, for its button on the level map (1 to 3).
    static constexpr const char* BestStarsLevel = "BestStars_";
    static constexpr const char* TolkOfflineReward = "tolkOffline_reward";
    static constexpr const char* UrlPrefixKey = "URL_PREFIX";
    static constexpr const char* UrlPrefix = "Drovane_AdToPlay";

    // ---- Scenes ----

    static constexpr const char* MainScreen = "MainScreen";
    static constexpr const char* GamePlayScreen = "GamePlayScreen";
    static constexpr const char* LoginScreen = "LoginScreen";
    static constexpr const char* TutorialScene = "TutorialScene";

    // ---- Animation triggers and parameters ----

    static constexpr const char* FadeOut = "FadeOut";
    static constexpr const char* FadeIn = "FadeIn";
    static constexpr const char* FilMeAnimation = "FillmeAnimation";
    static constexpr const char* HelpCharacterEnabled = "HelpCharacterMovementEnabled";
    static constexpr const char* InstructionPlay = "InstructionPlay";
    static constexpr const char* HomeClose = "HomeClose";
    static constexpr const char* ProfileShowingAnimOpen = "ProfileShowingAnimOpen";
    static constexpr const char* ProfileShowingAnimClose = "ProfileShowingAnimClose";
    static constexpr const char* AvatarShowingAnimOpen = "AvatarShowingAnimOpen";
    static constexpr const char* OpenDefaultDarkPanel = "OpenDefaultDarkPanel";
    static constexpr const char* OpenRankHighLighting = "OpenRankHighLighting";
    static constexpr const char* OpenTextInstruction = "OpenTextInstruction";
    static constexpr const char* OpenCoinsHighLighting = "OpenCoinsHighLighting";
    static constexpr const char* OpenAvatarHighlighting = "OpenAvatarHighlighting";
    static constexpr const char* OpenThemeHighlighter = "OpenThemeHighlighter";
    static constexpr const char* OpenEpisodeHighlighter = "OpenEpisodeHighlighter";
    static constexpr const char* OpenUsernameHighlighter = "OpenUsernameHighlighter";
    static constexpr const char* OpenSignInHighlighter = "OpenSignIHighlighter";  // the animator's spelling
    static constexpr const char* OpenNameEditPanel = "OpenNameEditPanel";
    static constexpr const char* OpenInventoryHighlighter = "OpenInventoryHighlighter";
    static constexpr const char* OpenHomeClickHighlight = "OpenHomeClickHighlight";
    static constexpr const char* OpenClickHighlight = "OpenClickHighlight";
    static constexpr const char* OpenSecondDrawInstruction = "OpenSecondDrawInstruction";

    // ---- Star results ----

    static constexpr const char* WonOneStar = "OneStar";
    static constexpr const char* WonTwoStar = "TwoStar";
    static constexpr const char* WonThreeStar = "ThreeStar";

    // ---- Sounds ----

    static constexpr const char* ButtonSound = "Button";
    static constexpr const char* WonSound = "Won";
    static constexpr const char* LoseSound = "Lose";
    static constexpr const char* BallSound = "Ball";
    static constexpr const char* RefusedSound = "Refused";

    // ---- Themes and episodes ----

    static constexpr const char* BasicTheme = "Basic";
    static constexpr const char* SpaceTheme = "Space";
    static constexpr const char* BeachTheme = "Beach";
    static constexpr const char* EpisodeOne = "0";
    static constexpr const char* EpisodeTwo = "1";
    static constexpr const char* EpisodeThree = "2";
    static constexpr const char* EpisodeFour = "3";
    static constexpr const char* EpisodeFive = "4";
    static constexpr const char* EpisodeSix = "5";
    static constexpr const char* EpisodeSeven = "6";
    static constexpr const char* EpisodeEight = "7";
    static constexpr const char* EpisodeNine = "8";
    static constexpr const char* EpisodeTen = "9";

    // ---- Countries, languages and localisation column codes ----

    static constexpr const char* India = "India";
    static constexpr const char* Brazil = "Brazil";
    static constexpr const char* Mexico = "Mexico";
    static constexpr const char* Argentina = "Argentina";
    static constexpr const char* Colombia = "Colombia";
    static constexpr const char* Peru = "Peru";
    static constexpr const char* Chile = "Chile";
    static constexpr const char* Ecuador = "Ecuador";
    static constexpr const char* English = "English";
    static constexpr const char* Indian = "Hindi";
    static constexpr const char* Telangana = "Telugu";
    static constexpr const char* Tamilnadu = "Tamil";
    static constexpr const char* Bengal = "Bengali";
    static constexpr const char* Kerala = "Malayalam";
    static constexpr const char* Gujrat = "Gujrati";
    static constexpr const char* Maharastra = "Marathi";
    static constexpr const char* Karnataka = "Kannada";
    static constexpr const char* Portuguese = "Portuguese";
    static constexpr const char* Spanish = "Spanish";
    static constexpr const char* CcEnglish = "en";
    static constexpr const char* CcHindi = "hi";
    static constexpr const char* CcTelugu = "te";
    static constexpr const char* CcTamil = "ta";
    static constexpr const char* CcMalayalam = "ml";
    static constexpr const char* CcBengali = "bn";
    static constexpr const char* CcMarathi = "mr";
    static constexpr const char* CcKannada = "kn";
    static constexpr const char* CcGujrati = "gu";
    static constexpr const char* CcSpanish = "es";
    static constexpr const char* CcPortuguese = "pt";
    static constexpr const char* HindiText = "\u0939\u093F";  // "हि"

    // ---- Social buttons ----

    static constexpr const char* Facebook = "FaceBook";
    static constexpr const char* Instagram = "Instagram";
    static constexpr const char* Twitter = "Twitter";

    // ---- Advertising ----

    static constexpr int32_t MinAdPlayinglevel = 5;
    static constexpr int32_t LoadFrequencyThresholdValue = 9999;
    static constexpr bool TestMode = false;
    static constexpr const char* RewardAd = "rewardedVideo";
    static constexpr const char* VideoAd = "video";
    static constexpr const char* DisplayAd = "DrovaneImageAd";
    static constexpr const char* BannerAd = "TolkBannerAd";
    static constexpr const char* NetworkError = "Network Error";
    static constexpr const char* CENetworkError = "network_error";
    static constexpr const char* NoFill = "No fill";
    static constexpr const char* CENoFill = "no_fill";
    static constexpr const char* AdFrequent = "Ads loaded too frequently.";
    static constexpr const char* CEAdFrequent = "ad_load_too_frequently";
    static constexpr const char* ServerError = "Server Error";
    static constexpr const char* CEServerError = "server_error";
    static constexpr const char* UnknownError = "Unknown Error";
    static constexpr const char* CEUnknownError = "unknown_error";

    // ---- Analytics ----

    static constexpr bool IsAnalyticEventsEnabled = true;
};

}  // namespace huefall
