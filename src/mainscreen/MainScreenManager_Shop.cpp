// The shop (episodes, themes, boosters), the theme panel and the inventory.
#include <exception>
#include <string>

#include "analytics/AnalyticsManager.h"
#include "data/Booster.h"
#include "data/CatalogueLookup.h"
#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "data/UserDataModel.h"
#include "engine/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/ThemeSetting.h"
#include "mainscreen/MainScreenManager.h"
#include "mainscreen/MainScreenReports.h"
#include "mainscreen/rules/Purchase.h"
#include "services/AudioManager.h"

namespace huefall {
namespace {
using Status = GameEnums::ProgressStatus;
using BoosterType = GameEnums::BoosterType;

// Null without a manager or player record. The pointer is borrowed and stays owned by the manager.
UserDataModel* Player() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->UserDataModelInstance.get() : nullptr;
}

// May be null, so each event below is sent behind a check and the shop works without analytics.
AnalyticsManager* Hub() { return AnalyticsManager::Instance(); }

// The theme's number is its position in the player's list. Null covers a missing list, a bad
// number and an empty entry.
GameTheme* ThemeRecord(UserDataModel& player, int type) {
    if (!player.Theme || type < 0 || static_cast<size_t>(type) >= player.Theme->size()) return nullptr;
    return (*player.Theme)[static_cast<size_t>(type)].get();
}

// A value outside the three themes gives null, on which Themes stops before touching any mark.
const char* ThemeName(GameEnums::ThemeType type) {
    switch (type) {
        case GameEnums::ThemeType::Basic: return GameConstants::BasicTheme;
        case GameEnums::ThemeType::Space: return GameConstants::SpaceTheme;
        case GameEnums::ThemeType::Beach: return GameConstants::BeachTheme;
    }
    return nullptr;
}

// Ties a booster type to the counter it raises and to its picture. The counter is a pointer to
// member, so one piece of code in BuyBoosters can sell every kind.
struct BoosterSale {
    BoosterType type;
    int32_t Booster::*count;
    int picture;
};

// A type must be listed here to be sold. The picture numbers are positions in boosterSprite and
// follow no order: glue raises Booster::Glue and shows picture 3, hints show picture 11.
const BoosterSale kSales[] = {
    {BoosterType::BoosterBarCoaters, &Booster::BarCoaters, 0},  {BoosterType::BoosterColorChangers, &Booster::ColorChangers, 1},
    {BoosterType::BoosterGlue, &Booster::Glue, 3},              {BoosterType::DoubleTarget, &Booster::DoubleTarget, 7},
    {BoosterType::DisableNBalls, &Booster::DisableNegativeBall, 8}, {BoosterType::Hints, &Booster::Hints, 11},
    {BoosterType::TimeCapsules, &Booster::TimeCapsules, 9},
};
}  // namespace

// The prices as the records hold them, so the shop never shows a price it would not charge.
void MainScreenManager::ShowShopPrices() {
    const auto& catalogue = GameManager::DataModelInstance;
    for (size_t e = 0; e < parts.episodePrices.size(); ++e) {
        engine::Text* label = parts.episodePrices[e].Get();
        // A label without an episode behind it is skipped and keeps the text it has.
        if (!label || !catalogue || !catalogue->EpisodeList || e >= catalogue->EpisodeList->size()) continue;
        if (const auto& episode = (*catalogue->EpisodeList)[e]) label->text = std::to_string(episode->EpisodePrice);
    }
    // Placed before the player check because the episode rows come from the catalogue and can be
    // shown without a player.
    ShowOwnedLooks();
    UserDataModel* player = Player();
    if (!player) return;
    for (size_t t = 0; t < parts.themePrices.size(); ++t) {
        engine::Text* label = parts.themePrices[t].Get();
        if (const GameTheme* record = ThemeRecord(*player, static_cast<int>(t)); label && record) label->text = std::to_string(record->ThemePrice);
    }
    const auto& prices = player->BoosterShopping;
    if (!prices || prices->empty() || !prices->front()) return;
    for (const auto& price : parts.boosterPrices) {
        if (engine::Text* label = price.Get()) label->text = std::to_string(prices->front()->Price);
    }
}

// A row of the shop: 0 icon, 1 name, 2 coin, 3 price, 4 buy button, 5 owned mark.
static void ShowRowOwned(engine::GameObject* row, bool owned) {
    // A row with fewer than six children is left alone, as its positions would not match this
    // layout.
    if (!row || row->childCount() < 6) return;
    // Coin, price and buy button give way to the owned mark, and come back if the row is not
    // owned.
    for (int i = 2; i <= 4; ++i) row->GetChild(i)->SetActive(!owned);
    row->GetChild(5)->SetActive(owned);
}

// What the player owns is shown as owned, on the shop rows and on the theme panel's locks.
void MainScreenManager::ShowOwnedLooks() {
    const auto& catalogue = GameManager::DataModelInstance;
    for (size_t e = 0; e < parts.episodeRows.size(); ++e) {
        if (!catalogue || !catalogue->EpisodeList || e >= catalogue->EpisodeList->size()) continue;
        const auto& episode = (*catalogue->EpisodeList)[e];
        // Anything but Locked counts as owned, so an episode stays owned through its later states.
        if (episode) ShowRowOwned(parts.episodeRows[e].Get(), episode->EpisodeStatus != Status::Locked);
    }
    UserDataModel* player = Player();
    if (!player) return;
    for (int t = 0; t < 3; ++t) {
        const GameTheme* record = ThemeRecord(*player, t);
        // A missing record counts as not owned, so the lock shows.
        const bool owned = record && record->ThemeStatus != Status::Locked;
        ShowRowOwned(parts.themeRows[static_cast<size_t>(t)].Get(), owned);
        if (engine::GameObject* lock = parts.themeLocks[static_cast<size_t>(t)].Get()) lock->SetActive(!owned);
        // Reads the in-use mark as it stands now, so a change of mark needs a call of its own,
        // which ShowThemeMark makes.
        ShowThemeOwned(t);
        if (engine::Text* price = parts.themeLockPrices[static_cast<size_t>(t)].Get(); price && record) {
            price->text = std::to_string(record->ThemePrice);
        }
        // An entry can be pressed just when its theme is owned.
        if (engine::Button* entry = parts.themeButtons[static_cast<size_t>(t)].Get()) entry->interactable = owned;
    }
}

// Has to follow each change of the gold: the labels are copies and do not update themselves.
void MainScreenManager::SetShopGoldLabels() {
    UserDataModel* player = Player();
    if (!player) return;
    for (auto& label : parts.shopGoldLabels) {
        if (engine::Text* text = label.Get()) text->text = std::to_string(player->GoldCoins);
    }
    // The home view's count too, or it would show gold already spent.
    if (engine::Text* text = parts.coinGoldLabel.Get()) text->text = std::to_string(player->GoldCoins);
}

// Ownership is checked before the price, so a player with little gold is told that the episode is
// already owned and not that gold is missing. A refused purchase leaves status and gold as they
// were.
void MainScreenManager::BuyEpisode(int levelno) {
    ButtonSound();
    if (Hub()) Hub()->EventBuyEpisode(levelno, "Unlock_EpisodeStart");
    try {
        UserDataModel* player = Player();
        auto& episodes = GameManager::DataModelInstance->EpisodeList.value();
        // at() and value() throw on a bad number or a missing list, which leads to the error event
        // below.
        auto& bought = episodes.at(static_cast<size_t>(levelno));
        if (!player || !bought) throw std::runtime_error("no such episode");
        if (bought->EpisodeStatus != Status::Locked) {
            StartDialog(NotEnoughGoldDialog(1));
            return;
        }
        if (!Purchase::CanAfford(player->GoldCoins, bought->EpisodePrice)) {
            StartDialog(NotEnoughGoldDialog(0));
            return;
        }
        // The episode unlocked so far steps down to Active first, so the bought one is the single
        // Unlocked episode afterwards. Done after the next step, this loop would demote the new
        // one as well.
        for (auto& episode : episodes) {
            if (episode && episode->EpisodeStatus == Status::Unlocked) episode->EpisodeStatus = Status::Active;
        }
        bought->EpisodeStatus = Status::Unlocked;
        bought->LevelList.value().at(0)->LevelStatus = Status::Unlocked;
        // GoldAfter returns an optional, and CanAfford above is what makes reading it valid. With
        // 500 gold and a price of 300 the player keeps 200.
        player->GoldCoins = *Purchase::GoldAfter(player->GoldCoins, bought->EpisodePrice);
        if (Hub()) Hub()->EventBuyEpisode(levelno, "Unlock_EpisodeFinish");
        // Labels and rows are redrawn from the records, so both calls belong after the status and
        // the gold have changed.
        SetShopGoldLabels();
        ShowOwnedLooks();
        StartDialog(SuccessfullyEpisodeBoughtDialog(levelno));
        // The search runs once the new episode is unlocked, so that it takes it into account. It
        // also sets the active episode, which StartGamePlay relies on.
        levelTobeLoaded = LoadingLevel();
    } catch (const std::exception&) {
        if (Hub()) Hub()->EventBuyEpisode(levelno, "Unlock_EpisodeError");
    }
}

// Follows the same order as BuyEpisode: find the record, check ownership, check the gold, then
// change status and gold together.
void MainScreenManager::BuyTheme(int themeNo) {
    ButtonSound();
    if (Hub()) Hub()->EventBuyTheme(GameConstants::BeachTheme, "Unlock_ThemeStart");
    UserDataModel* player = Player();
    GameTheme* theme = player ? ThemeRecord(*player, themeNo) : nullptr;
    if (!theme) {
        if (Hub()) Hub()->EventBuyTheme(GameConstants::BeachTheme, "Unlock_ThemeError");
        return;
    }
    if (theme->ThemeStatus != Status::Locked) {
        StartDialog(NotEnoughGoldDialog(2));
        return;
    }
    if (!Purchase::CanAfford(player->GoldCoins, theme->ThemePrice)) {
        StartDialog(NotEnoughGoldDialog(0));
        return;
    }
    if (Hub()) Hub()->EventBuyTheme(GameConstants::BeachTheme, "Unlock_ThemeFinish");
    // Unlocked means owned but not in use; SetTheme later moves the theme to Inprogress.
    theme->ThemeStatus = Status::Unlocked;
    player->GoldCoins = *Purchase::GoldAfter(player->GoldCoins, theme->ThemePrice);
    // The redraw reads gold and status from the player's record, so it must follow both changes.
    SetShopGoldLabels();
    ShowOwnedLooks();
    StartDialog(SuccessfullyThemeBoughtDialog(themeNo));
}

// Every change of a mark should go through here: the owned label depends on the mark and is
// refreshed after it.
void MainScreenManager::ShowThemeMark(int theme, bool shown) {
    if (theme < 0 || static_cast<size_t>(theme) >= parts.themeMarks.size()) return;
    if (engine::GameObject* mark = parts.themeMarks[static_cast<size_t>(theme)].Get()) mark->SetActive(shown);
    ShowThemeOwned(theme);
}

// An owned theme that is not marked in use says it is owned, so each entry reads as locked,
// owned or in use.
void MainScreenManager::ShowThemeOwned(int theme) {
    engine::GameObject* label = parts.themeOwnedMarks[static_cast<size_t>(theme)].Get();
    UserDataModel* player = Player();
    if (!label || !player) return;
    const GameTheme* record = ThemeRecord(*player, theme);
    // The three looks exclude each other: a locked theme has no label, the theme in use has its
    // mark instead, and the remaining owned ones get the label.
    label->SetActive(record && record->ThemeStatus != Status::Locked && !ThemeMarkShown(theme));
}

bool MainScreenManager::ThemeMarkShown(int theme) const {
    if (theme < 0 || static_cast<size_t>(theme) >= parts.themeMarks.size()) return false;
    engine::GameObject* mark = parts.themeMarks[static_cast<size_t>(theme)].Get();
    // Asks for the mark's own switch and not for its visibility, so the answer also holds while
    // the theme panel is closed.
    return mark && mark->activeSelf();
}

// Brings locks, owned labels and marks up to date with the records before the player chooses.
void MainScreenManager::Themes() {
    ButtonSound();
    MainScreenReports::ButtonSelection("Theme_Button");
    ShowOwnedLooks();  // only owned themes can be applied
    const char* name = ThemeName(currentMainscreenTheme);
    if (!name) return;
    // Sets all three marks, on or off, so one theme at most reads as in use.
    for (int t = 0; t < 3; ++t) ShowThemeMark(t, t == static_cast<int>(currentMainscreenTheme));
    if (Hub()) Hub()->EventThemeSelection(name);
}

// Applies a theme to the screen, the records, the marks and the music. A bad number or a missing
// player changes no theme and just refreshes the music.
void MainScreenManager::SetTheme(int themeType) {
    ButtonSound();
    AudioManager* audio = audioManager.Get();
    UserDataModel* player = Player();
    if (themeType < 0 || themeType > 2 || !player) {
        if (audio) audio->UpdatingGameMusic();
        return;
    }
    const auto theme = static_cast<ThemeType>(themeType);
    if (ThemeSetting* setting = ThemeSetting::Instance()) setting->ReplacImage(theme);
    // The old theme is found through CurrentActiveTheme, so this must run before that is
    // overwritten. If the same theme is chosen again it becomes Active here and Inprogress below,
    // which leaves it correctly in use.
    if (GameTheme* old = ThemeRecord(*player, static_cast<int>(player->CurrentActiveTheme))) old->ThemeStatus = Status::Active;
    currentMainscreenTheme = theme;
    player->CurrentActiveTheme = theme;
    if (GameTheme* applied = ThemeRecord(*player, themeType)) applied->ThemeStatus = Status::Inprogress;
    // The mark is already on, so the theme was in use before this call and neither marks nor music
    // need a change.
    if (ThemeMarkShown(themeType)) return;
    if (player->Theme) {
        for (const auto& record : *player->Theme) {
            if (!record) continue;
            const int type = static_cast<int>(record->Type);
            // The chosen theme gets its mark and the other owned ones lose theirs. Locked themes
            // are passed over.
            if (type == themeType) ShowThemeMark(type, true);
            else if (record->ThemeStatus == Status::Active || record->ThemeStatus == Status::Unlocked) ShowThemeMark(type, false);
        }
    }
    // Called after the new theme is stored, so the choice is in place when the music is refreshed.
    if (audio) audio->UpdatingGameMusic();
}

// Bought boosters go to the last played level, which offers them the next time it is played.
Booster* MainScreenManager::LastPlayedBoosters() const {
    const auto& catalogue = GameManager::DataModelInstance;
    // Null means no level can take the boosters; BuyBoosters treats that as an error,
    // InventoryUpdate simply stops.
    if (!catalogue || !catalogue->EpisodeList) return nullptr;
    const auto episode = FindEpisode(*catalogue, episodeActiveNo);
    const auto level = episode ? FindLevel(*episode, levelActiveNo) : nullptr;
    if (!level) return nullptr;
    // A level without boosters gets an empty record the first time, so callers can add to it
    // directly. The level owns the record and the caller just borrows it.
    if (!level->Boosters) level->Boosters = std::make_shared<Booster>();
    return level->Boosters.get();
}

// Sells one booster by its type. Failures are thrown to the handler at the end, which logs them
// and, for time capsules, sends the error event as well.
void MainScreenManager::BuyBoosters(int boosterType) {
    ButtonSound();
    const bool capsule = boosterType == static_cast<int>(BoosterType::TimeCapsules);
    if (capsule && Hub()) Hub()->EventBuyTimeCapsule("TimerCapsuleStart");
    try {
        UserDataModel* player = Player();
        if (!player) throw std::runtime_error("no player");
        const int price = player->BoosterShopping.value().at(static_cast<size_t>(boosterTypeSelected))->Price;
        if (!Purchase::CanAfford(player->GoldCoins, price)) {
            StartDialog(NotEnoughGoldDialog(0));
        } else {
            for (const BoosterSale& sale : kSales) {
                // A type that is not in the table matches nothing, so no gold is taken.
                if (static_cast<int>(sale.type) != boosterType) continue;
                // The receiving level is looked up before the gold is touched, so a purchase with
                // nowhere to go costs nothing.
                Booster* boosters = LastPlayedBoosters();
                if (!boosters) throw std::runtime_error("no level to hold the booster");
                // Reading the optional is valid because CanAfford was asked with the same gold and
                // price.
                player->GoldCoins = *Purchase::GoldAfter(player->GoldCoins, price);
                // Raises the counter named by the table entry; the brackets are needed, as ->*
                // binds more weakly than ++.
                ++(boosters->*sale.count);
                StartDialog(SuccessfullyBoosterBoughtDialog(sale.picture));
                if (capsule && Hub()) Hub()->EventBuyTimeCapsule("TimerCapsuleFinish");
            }
        }
        SetShopGoldLabels();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("A booster could not be bought: ") + e.what());
        if (capsule && Hub()) Hub()->EventBuyTimeCapsule("TimerCapsuleError");
    }
}

// Shows what the last played level holds, which is where BuyBoosters puts each purchase. Without
// such a level the old counts stay on the screen.
void MainScreenManager::InventoryUpdate() {
    ButtonSound();
    Booster* boosters = nullptr;
    try {
        boosters = LastPlayedBoosters();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The inventory has no last played level: ") + e.what());
        return;  // the counts stay as they were
    }
    if (!boosters) return;
    // The order must match the labels in inventoryCounts: position 2 is glue, position 6 time
    // capsules.
    const int32_t counts[] = {boosters->BarCoaters,          boosters->ColorChangers, boosters->Glue,
                              boosters->DoubleTarget,        boosters->DisableNegativeBall, boosters->Hints,
                              boosters->TimeCapsules};
    // Catches a label or count added on one side alone. It compares the numbers of entries, not
    // their order.
    static_assert(std::size(counts) == std::tuple_size_v<decltype(parts.inventoryCounts)>);
    for (size_t i = 0; i < parts.inventoryCounts.size(); ++i) {
        if (engine::Text* text = parts.inventoryCounts[i].Get()) text->text = std::to_string(counts[i]);
    }
}

}  // namespace huefall
