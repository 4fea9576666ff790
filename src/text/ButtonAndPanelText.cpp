/*
 * Pairs each listed label's field name with its localisation key in one static table, and serves
 * that table in three ways: whole, as the run of alert entries, and as a list of distinct keys.
 * The table copies no key text; its entries refer to the strings declared in the struct, so
 * editing a key there changes what is served here. The two views are spans over the same array and
 * cost nothing to make, while the list of keys is built afresh on each call. The alert view is cut
 * out by a fixed start and length, so the order of the table matters.
 */
#include "text/ButtonAndPanelText.h"

#include <algorithm>

namespace huefall {
namespace {

// Each entry puts a field's name as text beside a reference to that field, which lets code go from
// name to key at run time. The build checks the second half of an entry but not the first, so a
// slip in the quoted name goes unnoticed. Entries count from 0: ostrelcompany is 0, Black is 70
// and TermsandConditiontxt is 71. An entry added above TermsandConditiontxt means raising
// kFirstAlertField by one, and one added inside the alert run means raising kAlertFieldCount.
// Entries added after ShowLevelWonText change neither.
const ButtonAndPanelText::Field kFields[] = {
    {"ostrelcompany", ButtonAndPanelText::ostrelcompany},
    {"ContinueButton", ButtonAndPanelText::ContinueButton},
    {"UserEditnamePanel", ButtonAndPanelText::UserEditnamePanel},
    {"UserNameHolder", ButtonAndPanelText::UserNameHolder},
    {"DoneButton", ButtonAndPanelText::DoneButton},
    {"PlayButton", ButtonAndPanelText::PlayButton},
    {"ShieldPanel", ButtonAndPanelText::ShieldPanel},
    {"ShiledNotice", ButtonAndPanelText::ShiledNotice},
    {"ThemesPanel", ButtonAndPanelText::ThemesPanel},
    {"BuyButton", ButtonAndPanelText::BuyButton},
    {"CoinsPanel", ButtonAndPanelText::CoinsPanel},
    {"SettingsPanel", ButtonAndPanelText::SettingsPanel},
    {"HowToPlayButton", ButtonAndPanelText::HowToPlayButton},
    {"AudioButton", ButtonAndPanelText::AudioButton},
    {"ConnectButton", ButtonAndPanelText::ConnectButton},
    {"PrivacyButton", ButtonAndPanelText::PrivacyButton},
    {"ExitButton", ButtonAndPanelText::ExitButton},
    {"HowToPlayPanel", ButtonAndPanelText::HowToPlayPanel},
    {"AudioPanel", ButtonAndPanelText::AudioPanel},
    {"ConnectionPanel", ButtonAndPanelText::ConnectionPanel},
    {"PrivacyPanel", ButtonAndPanelText::PrivacyPanel},
    {"ShopPanel", ButtonAndPanelText::ShopPanel},
    {"ShopPanelCoins", ButtonAndPanelText::ShopPanelCoins},
    {"ShopPanelBoosters", ButtonAndPanelText::ShopPanelBoosters},
    {"ShopPanelEpsiode", ButtonAndPanelText::ShopPanelEpsiode},
    {"ShopPanelSuccessful", ButtonAndPanelText::ShopPanelSuccessful},
    {"EpisodePanel", ButtonAndPanelText::EpisodePanel},
    {"EpisodeBuy", ButtonAndPanelText::EpisodeBuy},
    {"LevelPanel", ButtonAndPanelText::LevelPanel},
    {"Convert", ButtonAndPanelText::Convert},
    {"InventoryButton", ButtonAndPanelText::InventoryButton},
    {"InventoryPanel", ButtonAndPanelText::InventoryPanel},
    {"InventoryPanelTimeCapsule", ButtonAndPanelText::InventoryPanelTimeCapsule},
    {"InventoryPanelBoosters", ButtonAndPanelText::InventoryPanelBoosters},
    {"InventoryPanelTrophies", ButtonAndPanelText::InventoryPanelTrophies},
    {"GameOpeningPanel", ButtonAndPanelText::GameOpeningPanel},
    {"GameOpeningPanelTarget", ButtonAndPanelText::GameOpeningPanelTarget},
    {"WonPanel", ButtonAndPanelText::WonPanel},
    {"PlayAgainbutton", ButtonAndPanelText::PlayAgainbutton},
    {"NextButton", ButtonAndPanelText::NextButton},
    {"WatchAdPanel", ButtonAndPanelText::WatchAdPanel},
    {"CancelButton", ButtonAndPanelText::CancelButton},
    {"WatchAdButton", ButtonAndPanelText::WatchAdButton},
    {"ResumeButton", ButtonAndPanelText::ResumeButton},
    {"RestartButton", ButtonAndPanelText::RestartButton},
    {"QuitButton", ButtonAndPanelText::QuitButton},
    {"LanguageButton", ButtonAndPanelText::LanguageButton},
    {"BrushWatchad", ButtonAndPanelText::BrushWatchad},
    {"YesButton", ButtonAndPanelText::YesButton},
    {"NoButton", ButtonAndPanelText::NoButton},
    {"RateOurGame", ButtonAndPanelText::RateOurGame},
    {"RatingNotice", ButtonAndPanelText::RatingNotice},
    {"DrawingInstruction", ButtonAndPanelText::DrawingInstruction},
    {"WrongDrawingLineInstruction", ButtonAndPanelText::WrongDrawingLineInstruction},
    {"BarcoatersInstruction", ButtonAndPanelText::BarcoatersInstruction},
    {"ColourChnagersInstruction", ButtonAndPanelText::ColourChnagersInstruction},
    {"GlueInstruction", ButtonAndPanelText::GlueInstruction},
    {"DisableNegativeBallInstruction", ButtonAndPanelText::DisableNegativeBallInstruction},
    {"DoubleTargetInstruction", ButtonAndPanelText::DoubleTargetInstruction},
    {"TimerCapsuleInstruction", ButtonAndPanelText::TimerCapsuleInstruction},
    {"FastMotionInstruction", ButtonAndPanelText::FastMotionInstruction},
    {"SlowMotionInstruction", ButtonAndPanelText::SlowMotionInstruction},
    {"LineClearerInstruction", ButtonAndPanelText::LineClearerInstruction},
    {"Red", ButtonAndPanelText::Red},
    {"Yellow", ButtonAndPanelText::Yellow},
    {"Orange", ButtonAndPanelText::Orange},
    {"Blue", ButtonAndPanelText::Blue},
    {"Green", ButtonAndPanelText::Green},
    {"Purple", ButtonAndPanelText::Purple},
    {"Cyan", ButtonAndPanelText::Cyan},
    {"Black", ButtonAndPanelText::Black},
    {"TermsandConditiontxt", ButtonAndPanelText::TermsandConditiontxt},
    {"TermsandServiceText", ButtonAndPanelText::TermsandServiceText},
    {"AlertLoggedInMessage", ButtonAndPanelText::AlertLoggedInMessage},
    {"AlertAuthenticationError", ButtonAndPanelText::AlertAuthenticationError},
    {"AlertLoggedInErrorMessage", ButtonAndPanelText::AlertLoggedInErrorMessage},
    {"WelcomeText", ButtonAndPanelText::WelcomeText},
    {"MessageforExistingUser", ButtonAndPanelText::MessageforExistingUser},
    {"ProfileButtonShowing", ButtonAndPanelText::ProfileButtonShowing},
    {"RankShowingText", ButtonAndPanelText::RankShowingText},
    {"CoinShowingText", ButtonAndPanelText::CoinShowingText},
    {"AvatarShowingText", ButtonAndPanelText::AvatarShowingText},
    {"EditnameShowingText", ButtonAndPanelText::EditnameShowingText},
    {"NameShowingText", ButtonAndPanelText::NameShowingText},
    {"SigninText", ButtonAndPanelText::SigninText},
    {"InventoryShowText", ButtonAndPanelText::InventoryShowText},
    {"HomeShowText", ButtonAndPanelText::HomeShowText},
    {"ClickPlayButton", ButtonAndPanelText::ClickPlayButton},
    {"FirstDrawLineText", ButtonAndPanelText::FirstDrawLineText},
    {"SecondDrawText", ButtonAndPanelText::SecondDrawText},
    {"ShieldInstructionText", ButtonAndPanelText::ShieldInstructionText},
    {"BarcoatersInstructionText", ButtonAndPanelText::BarcoatersInstructionText},
    {"ColourChangersInstructionText", ButtonAndPanelText::ColourChangersInstructionText},
    {"LineClearersInstructionText", ButtonAndPanelText::LineClearersInstructionText},
    {"GlueInstructionText", ButtonAndPanelText::GlueInstructionText},
    {"FiltersInstructionText", ButtonAndPanelText::FiltersInstructionText},
    {"SlowmotionInstructionText", ButtonAndPanelText::SlowmotionInstructionText},
    {"FastmotionInstructionText", ButtonAndPanelText::FastmotionInstructionText},
    {"DoubleTargetInstructionText", ButtonAndPanelText::DoubleTargetInstructionText},
    {"DisableNegativeBallsInstructionText", ButtonAndPanelText::DisableNegativeBallsInstructionText},
    {"TrophiesInstructionText", ButtonAndPanelText::TrophiesInstructionText},
    {"UndoInstructionText", ButtonAndPanelText::UndoInstructionText},
    {"TimeCapsulesInstructionText", ButtonAndPanelText::TimeCapsulesInstructionText},
    {"ColourfiltersInstructionText", ButtonAndPanelText::ColourfiltersInstructionText},
    {"MovingBarInstructionTxt", ButtonAndPanelText::MovingBarInstructionTxt},
    {"Movablecolourfilterstxt", ButtonAndPanelText::Movablecolourfilterstxt},
    {"GearsInstructiontxt", ButtonAndPanelText::GearsInstructiontxt},
    {"GearsTextureChangeText", ButtonAndPanelText::GearsTextureChangeText},
    {"ColoredBallCollidingTxt", ButtonAndPanelText::ColoredBallCollidingTxt},
    {"InoutLoaderPipeText", ButtonAndPanelText::InoutLoaderPipeText},
    {"LossTimeText", ButtonAndPanelText::LossTimeText},
    {"LossNoTargeText", ButtonAndPanelText::LossNoTargeText},
    {"LossNoBrushed", ButtonAndPanelText::LossNoBrushed},
    {"LineRestrictionText", ButtonAndPanelText::LineRestrictionText},
    {"NoenoughCoinsText", ButtonAndPanelText::NoenoughCoinsText},
    {"EpisodeBoughtText", ButtonAndPanelText::EpisodeBoughtText},
    {"ThemeBoughtText", ButtonAndPanelText::ThemeBoughtText},
    {"BallCollideColorChangeText", ButtonAndPanelText::BallCollideColorChangeText},
    {"NextEpisodeAlertMessageText", ButtonAndPanelText::NextEpisodeAlertMessageText},
    {"NewUpdateText", ButtonAndPanelText::NewUpdateText},
    {"ShowingHowToDrawText", ButtonAndPanelText::ShowingHowToDrawText},
    {"ShowingMultipleLineDrawText", ButtonAndPanelText::ShowingMultipleLineDrawText},
    {"ShowLevelWonText", ButtonAndPanelText::ShowLevelWonText},
    {"HomeButton", ButtonAndPanelText::HomeButton},
    {"GuideTapToStart", ButtonAndPanelText::GuideTapToStart},
    {"WrongBallNotice", ButtonAndPanelText::WrongBallNotice},
    {"FillMe", ButtonAndPanelText::FillMe},
};

// TermsandConditiontxt to ShowLevelWonText.
constexpr size_t kFirstAlertField = 71;
// The run covers indexes 71 to 122, since 71 + 52 = 123 is the index of HomeButton, the first
// entry past it. Both numbers are kept by hand and nothing ties them to the table, so they have to
// be counted again whenever entries move.
constexpr size_t kAlertFieldCount = 52;

}  // namespace

// The span takes its length, now 127, from the array itself, so an added entry shows up here with
// no number to change. The array is static, so a caller may keep the span for the whole run.
std::span<const ButtonAndPanelText::Field> ButtonAndPanelText::Fields() { return kFields; }

// Narrows the full view without copying, so entry i of the result is entry 71 + i of the table: 0
// is TermsandConditiontxt, 1 is TermsandServiceText and 51 is ShowLevelWonText. Code that pairs
// the result by position with another list relies on this order as much as on the count.
std::span<const ButtonAndPanelText::Field> ButtonAndPanelText::AlertFields() {
    // Start plus count must stay within the table, or the behaviour of subspan is undefined. At
    // present 123 of the 127 entries are reached, which leaves out the four from HomeButton to
    // FillMe.
    return Fields().subspan(kFirstAlertField, kAlertFieldCount);
}

// Walks the table from the front and keeps a key the first time it is met, so the result follows
// table order and not the alphabet. The strings are copies, which the caller may sort or change
// without touching the fields. Four keys (coins, audiobutton, privacy and Boosters) are each used
// by two fields, so 127 entries give 123 keys.
std::vector<std::string> ButtonAndPanelText::Keys() {
    std::vector<std::string> keys;
    for (const Field& field : kFields) {
        // AudioPanel, entry 18, brings audiobutton, which AudioButton added at 13, so it is
        // skipped. The comparison is exact, so inventory and Inventory both stay. Searching the
        // keys gathered so far keeps the order without a second container; the cost grows with the
        // square of the table, which at this length is at most about 8000 string comparisons.
        if (std::find(keys.begin(), keys.end(), field.key) == keys.end()) keys.push_back(field.key);
    }
    return keys;
}

}  // namespace huefall
