// The profile, the avatar, the nickname, the rank and the walk-through taps.
#include "data/GameConstants.h"
#include "data/UserDataModel.h"
#include "data/store/Utf8.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "level/UIManager.h"
#include "mainscreen/MainScreenManager.h"
#include "mainscreen/MainScreenReports.h"
#include "mainscreen/rules/RankProgress.h"
#include "platform/ServerAccount.h"
#include "text/SystemAlertMessage.h"

namespace huefall {
namespace {
using Avatar = GameEnums::UserAvatar;
using Instruction = GameEnums::InstructionType;
// Avatar numbers run from 0 to 7. The sprite list and the panel are checked separately, since
// either may hold fewer.
constexpr int kAvatarCount = 8;
constexpr int kWalkThroughSteps = 5;

// Null until the manager and its player record exist; the record stays owned by the manager.
UserDataModel* Player() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->UserDataModelInstance.get() : nullptr;
}

bool WalkThroughRuns() {
    UserDataModel* player = Player();
    return player && player->MainScreenInstructionMode == GameEnums::CheckStatus::Enable;
}

// The text is named by a pointer to member, so it is read from the manager's current messages at
// the tap and not fixed when the table is built.
struct WalkThroughStep {
    std::optional<std::string> SystemAlertMessage::*text;
    const char* trigger;
};
// The order here is the order of the walk-through: step 1 uses entry 0, step 5 entry 4. The size
// is fixed by kWalkThroughSteps, so a higher count without a new entry would leave an empty step.
const WalkThroughStep kSteps[kWalkThroughSteps] = {
    {&SystemAlertMessage::CoinShowingText, GameConstants::OpenCoinsHighLighting},
    {&SystemAlertMessage::AvatarShowingText, GameConstants::OpenAvatarHighlighting},
    {&SystemAlertMessage::EditnameShowingText, GameConstants::OpenNameEditPanel},
    {&SystemAlertMessage::InventoryShowText, GameConstants::OpenInventoryHighlighter},
    {&SystemAlertMessage::HomeShowText, GameConstants::OpenHomeClickHighlight},
};
}  // namespace

// Shows the stored avatar on the profile image. A number without a sprite leaves the image as it
// is.
void MainScreenManager::LoadUserProfile() {
    UserDataModel* player = Player();
    if (!player) return;
    const int avatar = static_cast<int>(player->Avatar);
    if (avatar < 0 || avatar >= kAvatarCount || static_cast<size_t>(avatar) >= profieSprite.size()) return;
    if (engine::Image* image = profileImage.Get()) image->sprite = profieSprite[static_cast<size_t>(avatar)];
}

// Fills the profile from the player's record. The clicked type matters just while the walk-through
// runs: 1 introduces the profile and closes the instruction panel, 2 points at Play.
void MainScreenManager::Profile(int imageClickedType) {
    ButtonSound();
    MainScreenReports::ButtonSelection("Profile_Button");
    UserDataModel* player = Player();
    if (!player) return;
    // This does more than read: it may promote the player and spend points on the way.
    const int rank = GivingRankToUser();
    if (engine::Text* label = parts.profileRank.Get()) label->text = std::to_string(rank);
    // Choosing the stored avatar again changes no data but redraws the picture and the marks.
    SelectUserAvatar(static_cast<int>(player->Avatar));
    if (engine::Text* label = parts.profileName.Get()) label->text = player->UserNickName.value_or("");
    if (engine::Text* label = parts.profileGold.Get()) label->text = std::to_string(player->GoldCoins);
    if (!WalkThroughRuns() || !userHelpText) return;
    if (imageClickedType == 2) {
        StartCoroutine(userHelpText->PlayInstructionAnimation(Instruction::ClickPlayButton));
    } else if (imageClickedType == 1) {
        StartCoroutine(userHelpText->PlayInstructionAnimation(Instruction::ProfileIntroduction));
        if (engine::GameObject* panel = instructionPanel.Get()) panel->SetActive(false);
    }
}

// Serves both the player's tap and the refresh from Profile. A number out of range or a missing
// player changes nothing; missing screen parts are skipped and the choice is still stored.
void MainScreenManager::SelectUserAvatar(int userImageType) {
    UserDataModel* player = Player();
    if (userImageType < 0 || userImageType >= kAvatarCount || !player) return;
    engine::GameObject* panel = parts.avatarPanel.Get();
    engine::Image* profilePicture = parts.profileAvatar.Get();
    // The panel's first child is not an avatar, so entry n sits at child n + 1: avatar 3 is child
    // 4.
    if (panel && profilePicture && userImageType + 1 < panel->childCount()) {
        if (auto* entry = panel->GetChild(userImageType + 1)->GetComponent<engine::Image>()) profilePicture->sprite = entry->sprite;
    }
    // The chosen entry's first child, its mark, is shown on that entry alone.
    for (int a = 0; panel && a < kAvatarCount && a + 1 < panel->childCount(); ++a) {
        engine::GameObject* entry = panel->GetChild(a + 1);
        if (entry->childCount() > 0) entry->GetChild(0)->SetActive(a == userImageType);
    }
    player->Avatar = static_cast<Avatar>(userImageType);
    if (engine::Image* image = profileImage.Get(); image && static_cast<size_t>(userImageType) < profieSprite.size()) {
        image->sprite = profieSprite[static_cast<size_t>(userImageType)];
    }
}

// Acts on whichever panel userNamePanel points to; SetUserName uses the same handle to decide
// which input field to read.
void MainScreenManager::PlayerNameEditPanel(bool isEditPanelOpen) {
    ButtonSound();
    if (engine::GameObject* panel = userNamePanel.Get()) panel->SetActive(isEditPanelOpen);
}

// Lengths count characters, not bytes, so a name in any script is kept whole.
void MainScreenManager::SetUserName() {
    ButtonSound();
    UserDataModel* player = Player();
    if (!player) return;
    // There are two edit panels, each with its own field. Any panel other than the first one
    // counts as the second.
    const size_t variant = userNamePanel == userNameEditPanel[0] ? 0 : 1;
    engine::InputField* field = parts.nickNameFields[variant].Get();
    std::string name = field ? field->text() : std::string();
    // A name of fewer than two characters falls back to the stored nickname. One Devanagari letter
    // takes three bytes in UTF-8 but counts as one, so it is refused too.
    if (Utf8::CodePoints(name).size() < 2) name = player->UserNickName.value_or("");
    if (engine::Text* label = parts.profileName.Get()) label->text = name;
    player->UserNickName = name;
    // Label, record and server account get the same name, after the fallback has been applied.
    if (ServerAccount* account = ServerAccount::Active()) account->SetNickname(name);
    if (userHelpText) StartCoroutine(userHelpText->PlayInstructionAnimation(Instruction::HighlightingInventory));
}

// Brings the rank up to date with the points and returns it; 0 means there is no player record.
int MainScreenManager::GivingRankToUser() {
    UserDataModel* player = Player();
    if (!player) return 0;
    return CalculatingRank(player->UserGamePoints, RankProgress::PointsForNext(player->Rank), player->Rank);
}

// Applies the promotion rule and stores its outcome. Without a player the given rank comes back
// unchanged.
int MainScreenManager::CalculatingRank(int userPoints, int userNeededPointForRank, int rank) {
    UserDataModel* player = Player();
    if (!player) return rank;
    (void)userPoints;  // the stored points themselves are spent
    (void)userNeededPointForRank;  // the rule knows each rank's price
    const RankProgress::Result promoted = RankProgress::Promote(player->UserGamePoints, rank);
    // Points left and rank are written together: storing the rank without the lowered points would
    // let the same points pay for a promotion again.
    player->UserGamePoints = promoted.pointsLeft;
    player->Rank = promoted.rank;
    return promoted.rank;
}

// The counter starts at 0 with every load of the screen; the first tap counts as step 1, so the
// walk-through runs through its five steps. A tap after the last one closes the overlay and ends
// the walk-through as it always ends: the guide points at Play, with the dim lifted so the
// screen can be used; the guide goes at the next touch (the scene's spotlight sees to that).
void MainScreenManager::PlayNextAnimation() {
    engine::Button* button = parts.instructionButton.Get();
    // The button's interactable flag works as a lock: it is turned off below when a step starts,
    // so taps during the step end here.
    if (!userHelpText || !button || !button->interactable) return;
    if (userHelpText->AnimationPlayedCount() == 0) userHelpText->AnimationPlayedCount(1);
    const int count = userHelpText->AnimationPlayedCount();
    // Steps 1 to 5 play their entry; a count of 6 is the tap after the last one.
    if (count > kWalkThroughSteps) {
        if (engine::GameObject* panel = instructionPanel.Get()) panel->SetActive(false);
        if (engine::Image* dim = hiddenPanel.Get()) dim->SetEnabled(false);
        StartCoroutine(userHelpText->PlayInstructionAnimation(Instruction::ClickPlayButton));
        return;
    }
    button->interactable = false;
    // The count is at least 1 here thanks to the start value set above, so the index runs from 0
    // to 4.
    const WalkThroughStep& step = kSteps[count - 1];
    GameManager* manager = GameManager::Instance();
    const SystemAlertMessage* texts = manager ? manager->SystemUiTextMessage.get() : nullptr;
    // A message that is not set empties the bubble; without any messages the bubble keeps its old
    // text.
    if (engine::Text* bubble = userHelpText->instructionText.Get(); bubble && texts) bubble->text = (texts->*step.text).value_or("");
    if (engine::Animator* animator = userHelpText->animator.Get()) animator->SetTrigger(step.trigger);
    StartCoroutine(userHelpText->AnimationOnClick());
}

}  // namespace huefall
