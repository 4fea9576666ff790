/*
 * Gives each localised label a named constant holding its lookup key, so screens refer to a field
 * instead of repeating a string. The constants can be used directly, or walked as name and key
 * pairs through Fields and AlertFields, while Keys reduces them to the distinct strings. Field
 * names and keys are separate: a field can be renamed without touching its key, but a changed key
 * is a different entry. Declaration order matters too, because the listing functions promise to
 * follow it.
 */
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace huefall {

// The localisation keys of every label, by the field that names it. Several fields share a key.
struct ButtonAndPanelText {
    // Only static members live here, so no object of this type can be made.
    ButtonAndPanelText() = delete;

    // Inline lets this header be included in many source files while the program keeps one string
    // for each field. They are std::string objects, not character pointers, because Field refers
    // to them by reference. They last until the program ends, which keeps those references valid
    // during normal running.
    static inline const std::string ostrelcompany = "ostrel";
    static inline const std::string ContinueButton = "continue";
    static inline const std::string UserEditnamePanel = "usernameeditpanel";
    static inline const std::string UserNameHolder = "enterYourName";
    static inline const std::string DoneButton = "donebutton";
    static inline const std::string PlayButton = "playbutton";
    // The spelling belongs to the key: altering one letter here makes another key, so the texts
    // stored under it have to change along with it.
    static inline const std::string ShieldPanel = "shiled";
    static inline const std::string ShiledNotice = "shilednotice";
    static inline const std::string ThemesPanel = "themesPanel";
    static inline const std::string BuyButton = "buybutton";
    // Shares "coins" with ShopPanelCoins, so both labels get the same text. Giving one of them its
    // own wording takes a new key, not a new text under this one.
    static inline const std::string CoinsPanel = "coins";
    static inline const std::string SettingsPanel = "settingsPanel";
    static inline const std::string HowToPlayButton = "howtoplay";
    static inline const std::string AudioButton = "audiobutton";
    static inline const std::string ConnectButton = "connectbutton";
    // Shares its key with PrivacyPanel: the button and the panel's title read alike in each
    // language.
    static inline const std::string PrivacyButton = "privacy";
    static inline const std::string ExitButton = "exitbutton";
    static inline const std::string HowToPlayPanel = "howtoplayNotice";
    // The same key as AudioButton, although the field names a panel; the key's ending says nothing
    // about where the label stands.
    static inline const std::string AudioPanel = "audiobutton";
    static inline const std::string ConnectionPanel = "connection";
    static inline const std::string PrivacyPanel = "privacy";
    static inline const std::string ShopPanel = "Shop";
    static inline const std::string ShopPanelCoins = "coins";
    static inline const std::string ShopPanelBoosters = "Boosters";
    static inline const std::string ShopPanelEpsiode = "Episodes";
    static inline const std::string ShopPanelSuccessful = "successful";
    // "Episode", "Episodes" and "EpisodeB" are three separate keys for the panel, the shop's
    // section and the buying label, so each needs a text of its own.
    static inline const std::string EpisodePanel = "Episode";
    static inline const std::string EpisodeBuy = "EpisodeB";
    static inline const std::string LevelPanel = "levels";
    static inline const std::string Convert = "convert";
    // Differs from InventoryPanel's key only in the first letter's case. As strings "inventory"
    // and "Inventory" are unequal, so a lookup or a table that ignores case would merge the two
    // labels.
    static inline const std::string InventoryButton = "inventory";
    static inline const std::string InventoryPanel = "Inventory";
    static inline const std::string InventoryPanelTimeCapsule = "timeCapsule";
    // Shares its key with ShopPanelBoosters. With "coins", "audiobutton" and "privacy" this makes
    // four keys that serve two fields each.
    static inline const std::string InventoryPanelBoosters = "Boosters";
    static inline const std::string InventoryPanelTrophies = "trophies";
    // The singular "level" is separate from LevelPanel's "levels"; neither stands in for the
    // other.
    static inline const std::string GameOpeningPanel = "level";
    static inline const std::string GameOpeningPanelTarget = "target";
    static inline const std::string WonPanel = "won";
    static inline const std::string PlayAgainbutton = "playagainbutton";
    static inline const std::string NextButton = "nextButton";
    static inline const std::string WatchAdPanel = "watchad";
    static inline const std::string CancelButton = "cancelbutton";
    static inline const std::string WatchAdButton = "watchAdbutton";
    static inline const std::string ResumeButton = "resumebutton";
    static inline const std::string RestartButton = "restartbutton";
    static inline const std::string QuitButton = "quitbutton";
    static inline const std::string LanguageButton = "language";
    static inline const std::string BrushWatchad = "brushWatchad";
    static inline const std::string YesButton = "yes";
    static inline const std::string NoButton = "no";
    static inline const std::string RateOurGame = "rateUs";
    static inline const std::string RatingNotice = "ratingNotice";
    static inline const std::string DrawingInstruction = "drawingInstruction";
    static inline const std::string WrongDrawingLineInstruction = "wrongDrawingLineInstruction";
    static inline const std::string BarcoatersInstruction = "barcoatersInstruction";
    // The letters of this key differ from those in ColourChangersInstructionText's, and not just
    // by the ending, so neither can be derived from the other. Search for both spellings when
    // changing these texts.
    static inline const std::string ColourChnagersInstruction = "colourChnagersInstruction";
    static inline const std::string GlueInstruction = "glueInstruction";
    static inline const std::string DisableNegativeBallInstruction = "disableNegativeBallInstruction";
    static inline const std::string DoubleTargetInstruction = "doubleTargetInstruction";
    static inline const std::string TimerCapsuleInstruction = "timerCapsuleInstruction";
    static inline const std::string FastMotionInstruction = "fastMotionInstruction";
    // Written with a capital M, while SlowmotionInstructionText has "slowmotionInstructionText"
    // with a small one. The two are separate keys, and FastMotionInstruction and
    // FastmotionInstructionText form the same kind of pair.
    static inline const std::string SlowMotionInstruction = "slowMotionInstruction";
    static inline const std::string LineClearerInstruction = "lineClearerInstruction";
    // From here to Black the key is the field's name in small letters, as with Red and "red".
    static inline const std::string Red = "red";
    static inline const std::string Yellow = "yellow";
    static inline const std::string Orange = "orange";
    static inline const std::string Blue = "blue";
    static inline const std::string Green = "green";
    static inline const std::string Purple = "purple";
    static inline const std::string Cyan = "cyan";
    static inline const std::string Black = "black";
    // From here to ShowLevelWonText each key is its field's name with a small first letter, as
    // with WelcomeText and "welcomeText". The fields before and after this run do not all follow
    // that pattern, so copy the key itself instead of working it out from the name.
    static inline const std::string TermsandConditiontxt = "termsandConditiontxt";
    static inline const std::string TermsandServiceText = "termsandServiceText";
    static inline const std::string AlertLoggedInMessage = "alertLoggedInMessage";
    static inline const std::string AlertAuthenticationError = "alertAuthenticationError";
    static inline const std::string AlertLoggedInErrorMessage = "alertLoggedInErrorMessage";
    static inline const std::string WelcomeText = "welcomeText";
    static inline const std::string MessageforExistingUser = "messageforExistingUser";
    static inline const std::string ProfileButtonShowing = "profileButtonShowing";
    static inline const std::string RankShowingText = "rankShowingText";
    static inline const std::string CoinShowingText = "coinShowingText";
    static inline const std::string AvatarShowingText = "avatarShowingText";
    static inline const std::string EditnameShowingText = "editnameShowingText";
    static inline const std::string NameShowingText = "nameShowingText";
    static inline const std::string SigninText = "signinText";
    static inline const std::string LeaderboardsText = "leaderboardsText";
    static inline const std::string InventoryShowText = "inventoryShowText";
    static inline const std::string HomeShowText = "homeShowText";
    static inline const std::string ClickPlayButton = "clickPlayButton";
    static inline const std::string FirstDrawLineText = "firstDrawLineText";
    static inline const std::string SecondDrawText = "secondDrawText";
    static inline const std::string ShieldInstructionText = "shieldInstructionText";
    static inline const std::string BarcoatersInstructionText = "barcoatersInstructionText";
    static inline const std::string ColourChangersInstructionText = "colourChangersInstructionText";
    static inline const std::string LineClearersInstructionText = "lineClearersInstructionText";
    static inline const std::string GlueInstructionText = "glueInstructionText";
    static inline const std::string FiltersInstructionText = "filtersInstructionText";
    static inline const std::string SlowmotionInstructionText = "slowmotionInstructionText";
    static inline const std::string FastmotionInstructionText = "fastmotionInstructionText";
    static inline const std::string DoubleTargetInstructionText = "doubleTargetInstructionText";
    static inline const std::string DisableNegativeBallsInstructionText = "disableNegativeBallsInstructionText";
    static inline const std::string TrophiesInstructionText = "trophiesInstructionText";
    static inline const std::string UndoInstructionText = "undoInstructionText";
    static inline const std::string TimeCapsulesInstructionText = "timeCapsulesInstructionText";
    static inline const std::string ColourfiltersInstructionText = "colourfiltersInstructionText";
    static inline const std::string MovingBarInstructionTxt = "movingBarInstructionTxt";
    static inline const std::string Movablecolourfilterstxt = "movablecolourfilterstxt";
    static inline const std::string GearsInstructiontxt = "gearsInstructiontxt";
    static inline const std::string GearsTextureChangeText = "gearsTextureChangeText";
    static inline const std::string ColoredBallCollidingTxt = "coloredBallCollidingTxt";
    static inline const std::string InoutLoaderPipeText = "inoutLoaderPipeText";
    static inline const std::string LossTimeText = "lossTimeText";
    // Name and key share this spelling. Changing the field alone is caught by the compiler
    // wherever it is used; a changed key string is not.
    static inline const std::string LossNoTargeText = "lossNoTargeText";
    static inline const std::string LossNoBrushed = "lossNoBrushed";
    static inline const std::string LineRestrictionText = "lineRestrictionText";
    static inline const std::string NoenoughCoinsText = "noenoughCoinsText";
    static inline const std::string EpisodeBoughtText = "episodeBoughtText";
    static inline const std::string ThemeBoughtText = "themeBoughtText";
    static inline const std::string BallCollideColorChangeText = "ballCollideColorChangeText";
    static inline const std::string NextEpisodeAlertMessageText = "nextEpisodeAlertMessageText";
    static inline const std::string NewUpdateText = "newUpdateText";
    static inline const std::string ShowingHowToDrawText = "showingHowToDrawText";
    static inline const std::string ShowingMultipleLineDrawText = "showingMultipleLineDrawText";
    static inline const std::string ShowLevelWonText = "showLevelWonText";
    // The caption of the buttons that lead back to the main screen.
    static inline const std::string HomeButton = "home";
    // On the guide while the level waits for the tap that starts it.
    static inline const std::string GuideTapToStart = "guideTapToStart";
    // The terms page's refusal and its link to the privacy policy.
    static inline const std::string TermsDisagree = "termsDisagree";
    static inline const std::string TermsPrivacyPolicy = "termsPrivacyPolicy";
    // The key has "Fall" in it where the field's name does not, so a search for the field will not
    // find the key in the texts.
    static inline const std::string WrongBallNotice = "wrongBallFallNotice";
    static inline const std::string FillMe = "fillme";
    // The main screen's alerts: a page this build has no address for or cannot open ({} for its address),
    // progress that could not be stored, a level without a layout, a setting not written.
    static inline const std::string PageUnavailable = "dialogPageUnavailable";
    // The "dialog" prefix is in the key only; the field is named without it. This holds for all
    // six alert keys of this group.
    static inline const std::string PrivacyPageUnavailable = "dialogPrivacyPageUnavailable";
    static inline const std::string PageNotOpened = "dialogPageNotOpened";
    static inline const std::string ProgressNotSaved = "dialogProgressNotSaved";
    static inline const std::string LevelNotReady = "dialogLevelNotReady";
    static inline const std::string ColourSymbolsNotSaved = "dialogColourSymbolsNotSaved";

    // One entry pairs a field's name with its key. Two entries may carry equal keys under
    // different names, such as CoinsPanel and ShopPanelCoins with "coins", so only the name
    // identifies an entry.
    struct Field {
        // A view owns no characters: it has to point at text that outlives the entry, such as a
        // string literal.
        std::string_view name;
        // Refers to the constant itself without copying it. Bind it to one of the members above,
        // never to a temporary string. The reference also means an entry cannot be assigned over
        // once made.
        const std::string& key;
    };
    // The span owns nothing, so the entries behind it must stay alive after the call returns. A
    // field added in the middle of the declarations moves every later position by one; added at
    // the end, it leaves the earlier positions as they were.
    static std::span<const Field> Fields();       // every field, in declaration order
    // Matched by position, so an entry added, dropped or moved here has to be matched on the other
    // side, and the count kept in step.
    static std::span<const Field> AlertFields();  // the 52 that mirror SystemAlertMessage, in order
    // Shorter than Fields by one for each repeated key: the 136 fields above hold 132 different
    // keys. A repeated key keeps its earliest place, so "coins" stands where CoinsPanel is
    // declared, ahead of "Shop". The vector is the caller's own copy.
    static std::vector<std::string> Keys();       // each key once, in order of first use
};

}  // namespace huefall
