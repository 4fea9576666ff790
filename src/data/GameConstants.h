/*
 * Gathers the game's shared names and numbers as compile-time members of one type that is never
 * instantiated. Most are plain texts that have to equal a name kept elsewhere, such as a
 * preference key, a scene, an animation trigger or a property in a level's data, so a changed text
 * compiles but no longer finds its counterpart. Inheriting from GameEnums makes the enumerations
 * reachable through the same type. The pass phrase is the exception among the texts: code obtains
 * it through a function, with a setting name and a default beside it.
 */
#pragma once
#include <cstdint>
#include <string>
#include "data/GameEnums.h"


namespace huefall {

// The game's fixed names and numbers: keys, scene and animation names, packed resources, and the
// enumerations of GameEnums (GameConstants::ThemeType is GameEnums::ThemeType). Headers and units
// that need only the enumerations include GameEnums.h, so a change here rebuilds only the units
// that use one of these constants.
struct GameConstants : GameEnums {
    // The type is only a scope for its static members. The enumerations are scoped too, so the
    // text GameConstants::BoosterGlue and the number BoosterType::BoosterGlue can exist side by
    // side.
    GameConstants() = delete;

    // ---- Named numbers (the names do not follow the values) ----

    static constexpr float PointZeroConstant = 0.0f;
    // 0.1f, 0.2f and 0.3f are rounded to the nearest float, so a sum of steps may miss them by a
    // little; compare with a range, not with ==. Quarters and halves such as 0.25f and 1.5f are
    // exact.
    static constexpr float PointOneConstantValue = 0.1f;
    static constexpr float PointTwoConstantValue = 0.2f;
    static constexpr float PointZeroTwoFive = 0.25f;
    static constexpr float PointThreeConstantValue = 0.3f;
    // The ending Value matters: this is 0.5, while PointFiveConstant is 5.0. The same holds for
    // 0.2 and 2.0, and for 0.3 and 3.0.
    static constexpr float PointFiveConstantValue = 0.5f;
    static constexpr float PointOneZeroConstant = 1.0f;
    static constexpr float PointOneTwoFiveConstant = 1.25f;
    static constexpr float PointOneFiveConstant = 1.5f;
    static constexpr float PointTwoZeroConstant = 2.0f;
    static constexpr float PointTwoFiveConstant = 2.5f;
    static constexpr float PointTwoSevenFiveConstant = 2.75f;
    static constexpr float PointThreeConstant = 3.0f;
    // 3.25, not 3.5; check the value before choosing a constant by its name.
    static constexpr float PointThreeFiveConstant = 3.25f;
    static constexpr float PointFourConstant = 4.0f;
    // 4.25, while PFourFiveConstant on the next line is 4.5.
    static constexpr float PointFourFiveConstant = 4.25f;
    static constexpr float PFourFiveConstant = 4.5f;
    static constexpr float PointFiveConstant = 5.0f;
    static constexpr bool TrueCondition = true;
    static constexpr bool FalseCondition = false;

    // ---- Version ----

    static constexpr const char* GameVersion = "v5.6";
    // Written separately from GameVersion, so both must change together. As a float it orders
    // versions by value: a version 5.10 would become 5.1 and count as older than 5.6. It is also
    // rounded, so it does not equal the double 5.6.
    static constexpr float CurrentGameVersion = 5.6f;

    // ---- Level play ----

    static constexpr float PlayTime = 180.0f;
    static constexpr float PlayTimeSecond = 60.0f;
    static constexpr float TimeMultiplier = 1.0f;
    // Equal to SpawnDelay at present, yet independent of it; change the one that is meant.
    static constexpr float SpawnTime = 0.7f;
    static constexpr float SpawnDelay = 0.7f;
    static constexpr int32_t RotationValue = 150;
    // A highest number, not a count. Level numbers are also indexes from 0, so 29 means 30 levels,
    // and a loop over them must include the limit.
    static constexpr int32_t TotalLevel = 29;             // highest level number of episodes 1 and up
    // By the same counting, 39 means that episode 0 has 40 levels, so code that handles episodes
    // alike must first pick the right limit.
    static constexpr int32_t EpisodeZeroTotalLevel = 39;  // highest level number of episode 0
    static constexpr int32_t RankCalculatingValue = 25;
    // Together with the height below this gives a width to height ratio of 480 / 800 = 0.6.
    // Changing only one of the two changes that ratio.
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
    // Holds the same text as HiddenBucketTag, so comparing the texts cannot tell the two uses
    // apart.
    static constexpr const char* HiddenBucketCollider = "HiddenBucket";
    static constexpr const char* HiddenBucketTag = "HiddenBucket";
    static constexpr const char* MovingRigidBarTag = "MovingRigidBar";
    static constexpr const char* LineDrawTag = "LineDraw";
    static constexpr const char* BallDisableZone = "BallDisableZone";
    // The uncoloured case breaks the pattern of the tags below. Those equal the SpriteColorType
    // names, but EnumName gives "Basic" for Basic and not "Spawnee", so a tag cannot be made from
    // the colour name alone.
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
    // The text must equal the key in the level data letter for letter. A different spelling here,
    // or in "positonY" or "bouciness", would look for an entry that existing data does not have.
    static constexpr const char* NonBoosterXpos = "positonX";
    static constexpr const char* NonBoosterYpos = "positonY";
    static constexpr const char* NonBoosterAngle = "angle";
    static constexpr const char* NonBoosterColor = "color";
    static constexpr const char* SpawnItemColor = "color";
    static constexpr const char* NonBoosterMovingPosx = "movingPosX";
    static constexpr const char* NonBoosterMovingPosy = "movingPosY";
    static constexpr const char* NonBoosterIsMoving = "isMovingEnable";
    static constexpr const char* HintListType = "hintListType";
    // Balls keep their position under keys of their own, so code that reads "positonX" finds
    // nothing in a bag that has only these.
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
    // The .json ending is part of the key. A record saved under this name is an encrypted text in
    // the preferences, not a JSON file on disk.
    static constexpr const char* GameObjectState = "GameObjectState.json";
    static constexpr const char* UserDataModelState = "UserDataModelState.json";
    static constexpr const char* UserStateJson = "GameUserState.json";
    static constexpr const char* PreviousUpdateKey = "tolkSeventeenUpdates.json";
    static constexpr const char* UserAfterUpdates = "tolkEighteenteenUpdates.json";

    // The store's pass phrase is a deployment setting; this default is the phrase existing saves
    // were written with, so they keep loading.
    static constexpr const char* PassPhraseSetting = "store.passPhrase";
    // Part of the stored format: each record's key is derived from the phrase and the record's own
    // salt, so a record written under one phrase cannot be opened under another. Changing this
    // text cuts off the saves that depend on it.
    static constexpr const char* DefaultGamePassPhrase = "mola48613577riun";
    static std::string GamePassPhrase();

    // ---- Plain preference keys ----

    static constexpr const char* ReturningUser = "returning_user_afterDays";
    // The texts often differ from the constant names, here "TotalLineDrawn" for LineDrawn. Saved
    // values belong to the text, so a constant can be renamed freely, but a new text starts again
    // without the old value.
    static constexpr const char* LineDrawn = "TotalLineDrawn";
    // The closing underscore is part of the text. Code that appends to it must build the same key
    // for reading as for writing, or the entry is not found.
    static constexpr const char* UserAlreadyWonLevel = "UserWonLevel_";
    static constexpr const char* UserLossLevel = "UserLossLevel_";
    static constexpr const char* RatingPanelShown = "RatingPanelShown";
    static constexpr const char* WronBallNotice = "WronBallNotice";
    static constexpr const char* PrefUndoTotalTime = "TotalTimeWatchedAdForUndo";
    static constexpr const char* StartedLevel = "tolkstartThisLevel_";
    // The most stars a level was won with, for its button on the level map (1 to 3).
    static constexpr const char* BestStarsLevel = "BestStars_";
    // The most red balls a level was won with; their sum over the won levels is the red-balls score.
    static constexpr const char* BestRedBallsLevel = "BestRedBalls_";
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
    // Here and in HelpCharacterEnabled the text differs from the constant's name, so neither can
    // be derived from the other.
    static constexpr const char* FilMeAnimation = "FillmeAnimation";
    static constexpr const char* HelpCharacterEnabled = "HelpCharacterMovementEnabled";
    static constexpr const char* InstructionPlay = "InstructionPlay";
    static constexpr const char* HomeClose = "HomeClose";
    static constexpr const char* ProfileShowingAnimOpen = "ProfileShowingAnimOpen";
    static constexpr const char* ProfileShowingAnimClose = "ProfileShowingAnimClose";
    static constexpr const char* AvatarShowingAnimOpen = "AvatarShowingAnimOpen";
    static constexpr const char* OpenDefaultDarkPanel = "OpenDefaultDarkPanel";
    // The capital L belongs to the text, as it does in OpenCoinsHighLighting, while
    // OpenAvatarHighlighting has a small one. Making them alike would change the names that are
    // looked up.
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
    // The names count from one and the texts from zero, as EpisodeNumber does: EpisodeOne is "0"
    // and EpisodeTen is "9". The episode with the higher limit EpisodeZeroTotalLevel is therefore
    // EpisodeOne.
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
    // From here to Karnataka the constants are mostly named after a place or its people but hold
    // the language's name. The language texts equal the names in the Language table of
    // EnumNames.h, "Gujrati" included.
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
    // Language codes, not country codes: Brazil would use "pt" and Mexico "es". Their order
    // differs from the Language enumeration, where Kannada follows Tamil, so a Language number
    // cannot be used to count through them.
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
    // Two code points, a consonant and its vowel sign, drawn as one character. In UTF-8 they take
    // three bytes each, so the text is six bytes long and must not be cut at a byte position.
    static constexpr const char* HindiText = "\u0939\u093F";  // "हि"

    // ---- Social buttons ----

    static constexpr const char* Facebook = "FaceBook";
    static constexpr const char* Instagram = "Instagram";
    static constexpr const char* Twitter = "Twitter";

    // ---- Advertising ----

    static constexpr int32_t MinAdPlayinglevel = 5;
    static constexpr int32_t LoadFrequencyThresholdValue = 9999;
    // A compile-time constant, so switching it takes a rebuild rather than a setting.
    static constexpr bool TestMode = false;
    // The four ad texts are not in AdType order, where video is 0 and reward is 1, and
    // AdType::Empty has no text here. Choose by member, not by position.
    static constexpr const char* RewardAd = "rewardedVideo";
    static constexpr const char* VideoAd = "video";
    static constexpr const char* DisplayAd = "DrovaneImageAd";
    static constexpr const char* BannerAd = "TolkBannerAd";
    // The errors come in pairs, a readable message and, with the prefix CE, a code in lower case.
    // Add or change both halves together.
    static constexpr const char* NetworkError = "Network Error";
    static constexpr const char* CENetworkError = "network_error";
    static constexpr const char* NoFill = "No fill";
    static constexpr const char* CENoFill = "no_fill";
    // The full stop is part of the message, and the code below is worded differently, so it cannot
    // be made from the message by replacing spaces.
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
