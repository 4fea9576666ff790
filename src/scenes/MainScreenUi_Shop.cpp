// The shop with its three tabs, the theme panel, the inventory, the shield panel, the offline
// reward and the dialog panel.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mainscreen/MainScreenManager.h"
#include "scenes/MainScreenLook.h"
#include "scenes/MainScreenUi.h"
#include "scenes/UiKit.h"
#include "text/ButtonAndPanelText.h"

namespace huefall {
using K = ButtonAndPanelText;
namespace Look = MainScreenLook;
using engine::Vector2;

namespace {
using Action = std::function<void(MainScreenManager&)>;

engine::Text* White(engine::Text* label) {
    label->color = engine::Color::white();
    return label;
}

struct Sale {
    const char* name;
    int boosterType;
};
const Sale kBoosterSales[] = {{"Bar coater", 0}, {"Colour changer", 1}, {"Glue", 3}, {"Double target", 7},
                              {"No negative balls", 8}, {"Hint", 11}, {"Time capsule", 12}};
const char* const kThemeNames[] = {"Basic", "Space", "Beach"};
const char* const kEpisodeNames[] = {"", "II", "III", "IV"};
}  // namespace

// A row of a shop tab: name, price and a buy button.
static engine::Text* ShopRow(MainScreenUi& ui, engine::GameObject* page, const std::string& name, float y, Action buy) {
    engine::GameObject* row = UiKit::Node(page, name, {0, y}, {420, 54});
    UiKit::Label(row, "Name", {-120, 0}, {180, 50}, name, 18);
    engine::Text* price = UiKit::Label(row, "Price", {30, 0}, {100, 50}, "", 18);
    engine::Button* button = UiKit::MakeButton(row, "Buy", {150, 0}, {110, 46}, MainScreenUi::OnScreen(std::move(buy)));
    White(ui.Localised(&button->gameObject(), "Text", {0, 0}, {110, 46}, K::BuyButton, 16));
    return price;
}

static engine::GameObject* ShopPage(MainScreenUi& ui, engine::GameObject* card, const std::string& name, int tab) {
    engine::GameObject* page = UiKit::Node(card, name, {0, -40}, {440, 560});
    ui.Localised(page, "Title", {0, 250}, {400, 40}, K::ShopPanel, 24);
    ui.Localised(page, "CoinsTitle", {-60, 212}, {160, 30}, K::CoinsPanel, 16);
    ui.parts.shopGoldLabels[static_cast<size_t>(tab)] = UiKit::Label(page, "Gold", {60, 212}, {100, 30}, "0", 18);
    page->SetActive(tab == 0);
    return page;
}

static void BuildShop(MainScreenUi& ui, engine::GameObject* canvas) {
    const Vector2 size{460, 700};
    engine::GameObject* card = ui.Panel(canvas, "ShopPanel", size, ui.parts.shopPanel);
    engine::GameObject* tabs = UiKit::Node(card, "Tabs", {0, 0}, size);
    engine::GameObject* pages[3] = {ShopPage(ui, tabs, "Episodes", 0), ShopPage(ui, tabs, "Themes", 1), ShopPage(ui, tabs, "Boosters", 2)};
    const std::string* tabKeys[] = {&K::ShopPanelEpsiode, &K::ThemesPanel, &K::ShopPanelBoosters};
    for (int t = 0; t < 3; ++t) {
        engine::Handle<engine::GameObject> shown = pages[t];
        engine::Handle<engine::GameObject> all[3] = {pages[0], pages[1], pages[2]};
        auto pick = [shown, all] {
            for (const auto& page : all) {
                if (page.Get()) page->SetActive(page == shown);
            }
        };
        engine::Button* tab = UiKit::MakeButton(card, std::string("Tab") + std::to_string(t), {-140.0f + 140.0f * static_cast<float>(t), 300}, {130, 50}, pick);
        White(ui.Localised(&tab->gameObject(), "Text", {0, 0}, {130, 50}, *tabKeys[t], 16));
    }
    for (int e = 1; e <= 3; ++e) {
        ui.parts.episodePrices[static_cast<size_t>(e)] =
            ShopRow(ui, pages[0], std::string("Episode ") + kEpisodeNames[e], 150.0f - 70.0f * static_cast<float>(e - 1),
                    [e](MainScreenManager& s) { s.BuyEpisode(e); });
    }
    for (int t = 1; t <= 2; ++t) {
        ui.parts.themePrices[static_cast<size_t>(t)] =
            ShopRow(ui, pages[1], kThemeNames[t], 150.0f - 70.0f * static_cast<float>(t - 1), [t](MainScreenManager& s) { s.BuyTheme(t); });
    }
    float y = 160;
    for (const Sale& sale : kBoosterSales) {
        const int type = sale.boosterType;
        engine::Text* price = ShopRow(ui, pages[2], sale.name, y, [type](MainScreenManager& s) { s.BuyBoosters(type); });
        ui.parts.boosterPrices.emplace_back(price);
        y -= 62;
    }
    MainScreenUi::CloseButton(card, size, ui.parts.shopPanel);
}

static void BuildThemes(MainScreenUi& ui, engine::GameObject* canvas) {
    const Vector2 size{440, 460};
    engine::GameObject* card = ui.Panel(canvas, "ThemePanel", size, ui.parts.themePanel);
    ui.Localised(card, "Title", {0, 190}, {360, 44}, K::ThemesPanel, 26);
    for (int t = 0; t < 3; ++t) {
        engine::Button* entry = UiKit::MakeButton(card, kThemeNames[t], {0, 90.0f - 110.0f * static_cast<float>(t)}, {320, 90},
                                                  MainScreenUi::OnScreen([t](MainScreenManager& s) { s.SetTheme(t); }), Look::kEntry);
        UiKit::Label(&entry->gameObject(), "Name", {-20, 0}, {240, 80}, kThemeNames[t], 24);
        engine::Image* mark = UiKit::Picture(&entry->gameObject(), "Mark", {130, 0}, {40, 40}, Look::kPlay, "tick");
        mark->raycastTarget = false;
        mark->gameObject().SetActive(t == 0);
        ui.parts.themeButtons[static_cast<size_t>(t)] = entry;
        ui.parts.themeMarks[static_cast<size_t>(t)] = &mark->gameObject();
    }
    MainScreenUi::CloseButton(card, size, ui.parts.themePanel);
}

static void BuildInventoryAndShield(MainScreenUi& ui, engine::GameObject* canvas) {
    const Vector2 size{400, 460};
    engine::GameObject* card = ui.Panel(canvas, "InventoryPanel", size, ui.parts.inventoryPanel);
    ui.Localised(card, "Title", {0, 190}, {340, 44}, K::InventoryButton, 26);
    ui.Localised(card, "Boosters", {0, 130}, {340, 34}, K::InventoryPanelBoosters, 18);
    const char* rows[] = {"Bar coaters", "Colour changers", "Glue", "Time capsules"};
    for (int i = 0; i < 4; ++i) {
        const float y = 80.0f - 56.0f * static_cast<float>(i) - (i == 3 ? 40.0f : 0.0f);
        if (i == 3) ui.Localised(card, "TimeCapsule", {0, y + 44}, {340, 34}, K::InventoryPanelTimeCapsule, 18);
        UiKit::Label(card, std::string(rows[i]), {-60, y}, {220, 40}, rows[i], 18);
        ui.parts.inventoryCounts[static_cast<size_t>(i)] = UiKit::Label(card, std::string(rows[i]) + "Count", {120, y}, {80, 40}, "0", 20);
    }
    ui.Localised(card, "Trophies", {0, -190}, {340, 34}, K::InventoryPanelTrophies, 16);
    MainScreenUi::CloseButton(card, size, ui.parts.inventoryPanel);

    const Vector2 shieldSize{400, 300};
    engine::GameObject* shield = ui.Panel(canvas, "ShieldPanel", shieldSize, ui.parts.shieldPanel);
    ui.Localised(shield, "Title", {0, 110}, {340, 44}, K::ShieldPanel, 26);
    ui.Localised(shield, "Notice", {0, 10}, {340, 120}, K::ShiledNotice, 16);
    engine::Button* ok = UiKit::MakeButton(shield, "Ok", {0, -100}, {160, 50}, nullptr);
    engine::Handle<engine::GameObject> panel = ui.parts.shieldPanel;
    ok->onClick.AddListener([panel] { if (panel.Get()) panel->SetActive(false); });
    White(ui.Localised(&ok->gameObject(), "Text", {0, 0}, {160, 50}, K::ShieldPanel, 18));
    MainScreenUi::CloseButton(shield, shieldSize, ui.parts.shieldPanel);
}

static void BuildOfferAndDialogs(MainScreenUi& ui, engine::GameObject* canvas) {
    const Vector2 size{400, 360};
    engine::GameObject* card = ui.Panel(canvas, "OfflineEarningsPanel", size, ui.parts.offlineEarningsPanel);
    ui.Localised(card, "Title", {0, 130}, {340, 44}, K::CoinsPanel, 26);
    UiKit::Picture(card, "Coin", {-50, 50}, {60, 60}, Look::kGold, "coin");
    ui.offlineEarningGoldText = UiKit::Label(card, "Gold", {40, 50}, {120, 60}, "0", 36);
    engine::Button* collect = UiKit::MakeButton(card, "Collect", {-90, -100}, {160, 60},
                                                MainScreenUi::OnScreen([](MainScreenManager& s) { s.OfflineButtonclick(); }));
    White(ui.Localised(&collect->gameObject(), "Text", {0, 0}, {160, 60}, K::ContinueButton, 18));
    engine::Button* triple = UiKit::MakeButton(card, "Triple", {90, -100}, {160, 60},
                                               MainScreenUi::OnScreen([](MainScreenManager& s) { s.ShowAdForTripleGold(); }), Look::kPlay);
    White(ui.Localised(&triple->gameObject(), "Text", {0, 0}, {160, 60}, K::WatchAdButton, 18));

    engine::Image* dim = UiKit::Cover(canvas, "SuccessFullPanel", Look::kDim);
    ui.parts.successFullPanel = &dim->gameObject();
    engine::Image* picture = UiKit::Picture(&dim->gameObject(), "Picture", {0, 0}, {300, 300}, Look::kCard);
    ui.Localised(&picture->gameObject(), "Text", {0, -120}, {280, 40}, K::ShopPanelSuccessful, 22);
    ui.parts.dialogPicture = picture;
    engine::Image* textCard = UiKit::Picture(&dim->gameObject(), "Episode", {0, 0}, {360, 200}, Look::kCard);
    ui.parts.dialogText = UiKit::Label(&textCard->gameObject(), "Text", {0, 30}, {340, 60}, "", 26);
    ui.Localised(&textCard->gameObject(), "Done", {0, -50}, {340, 40}, K::ShopPanelSuccessful, 20);
    engine::Image* alertCard = UiKit::Picture(&dim->gameObject(), "Alert", {0, 0}, {400, 200}, Look::kCard);
    ui.parts.dialogAlert = UiKit::Label(&alertCard->gameObject(), "Text", {0, 0}, {380, 180}, "", 22);
    for (engine::Image* element : {picture, textCard, alertCard}) element->gameObject().SetActive(false);
    dim->gameObject().SetActive(false);
}

void MainScreenUi::BuildShopPanels(engine::GameObject* canvas) {
    BuildShop(*this, canvas);
    BuildThemes(*this, canvas);
    BuildInventoryAndShield(*this, canvas);
    BuildOfferAndDialogs(*this, canvas);
}

}  // namespace huefall
