// The shop with its three tabs, the theme panel, the inventory, the shield panel, the offline
// reward and the dialog panel.
#include <array>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Text.h"
#include "mainscreen/MainScreenManager.h"
#include "mainscreen/MainScreenKeys.h"
#include "scenes/MainScreenLook.h"
#include "scenes/PanelLook.h"
#include "scenes/MainScreenUi.h"
#include "scenes/UiKit.h"
#include "text/ButtonAndPanelText.h"

namespace huefall {
using K = ButtonAndPanelText;
namespace Look = MainScreenLook;
namespace Panel = PanelLook;
using engine::Vector2;

namespace {
using Action = std::function<void(MainScreenManager&)>;

// A row's worth of data for the Boosters tab. The label key is held by address, so building this
// table does not read a string that may not have been constructed yet during start-up; it is
// dereferenced only when BuildShop makes the rows.
struct Sale {
    const char* name;         // the row's object
    const std::string* text;  // its label's key
    // Passed to BuyBoosters as it stands. It is not the row's position: the values skip, so Glue
    // is at index 2 but passes 3, and Double target is at index 3 but passes 7.
    int boosterType;
    const char* picture;
};
// The order here is the order of the rows from top to bottom and also of the entries in
// parts.boosterPrices, so moving a line moves its price label's index with it. The inventory
// repeats this order in a table of its own.
const Sale kBoosterSales[] = {{"Bar coater", &MainScreenKeys::BarCoater, 0, "booster_bar_coater"},
                              {"Colour changer", &MainScreenKeys::ColourChanger, 1, "booster_colour_changer"},
                              {"Glue", &MainScreenKeys::Glue, 3, "booster_glue"},
                              {"Double target", &MainScreenKeys::DoubleTarget, 7, "booster_double_target"},
                              {"No negative balls", &MainScreenKeys::WrongBallGuard, 8, "booster_negative_guard"},
                              {"Hint", &MainScreenKeys::Hint, 11, "booster_hint"},
                              {"Time capsule", &MainScreenKeys::TimeCapsule, 12, "booster_time_capsule"}};
// Names and pictures are parallel, indexed by theme number. The theme panel uses all three
// entries; the shop sells only 1 and 2.
const char* const kThemeNames[] = {"Basic", "Space", "Beach"};
const char* const kThemePictures[] = {"theme_basic", "theme_space", "theme_beach"};
// Indexed by episode number. The shop's loop runs from 1 to 3, so the empty entry only keeps the
// index equal to the number.
const char* const kEpisodeNames[] = {"", "II", "III", "IV"};
}  // namespace

// A coin picture with a price beside it; returns the price.
static engine::Text* PriceTag(engine::GameObject* parent, Vector2 at) {
    // The coin takes no pointer hits, which matters in the theme panel, where the tag lies on top
    // of a button.
    UiKit::Picture(parent, "Coin", at, {26, 26}, Look::kGold, "coin")->raycastTarget = false;
    // Positions are centres, so this 60-wide box starts at at.x + 20, clear of the coin's right
    // edge at at.x + 13. The text stays empty until someone writes through the returned pointer,
    // so callers must keep it.
    engine::Text* price = UiKit::Label(parent, "Price", {at.x + 50, at.y}, {60, 40}, "", 18);
    price->alignment = engine::TextAnchor::MiddleLeft;
    return price;
}

// A row of a shop tab. Children: 0 icon, 1 name, 2 coin, 3 price, 4 buy button, 5 owned mark.
struct RowLook {
    std::string name;              // the row's object, and its label when there is no key
    const std::string* key;        // the label's localisation key, or null
    std::string icon;
};

// Builds the row, returns its price label and, if asked, hands out the row itself. The children
// must be created in the order listed above, because they are reached by index: BuildShop takes
// child 0 as the icon to put the episode badge on.
static engine::Text* ShopRow(MainScreenUi& ui, engine::GameObject* page, const RowLook& look, float y, Action buy,
                             engine::Handle<engine::GameObject>* row = nullptr) {
    const std::string& name = look.name;
    const std::string& icon = look.icon;
    engine::Image* back = UiKit::Picture(page, name, {0, y}, {430, 56}, Panel::kRow);
    engine::GameObject* line = &back->gameObject();
    // A search from the end that may only start at position 0 is a prefix test. "theme_space"
    // gives 0 and a width of 56; "booster_glue" gives no match and a width of 44. Both keep the
    // height of 44.
    engine::Image* shown = UiKit::Picture(line, "Icon", {-185, 0}, {icon.rfind("theme_", 0) == 0 ? 56.0f : 44.0f, 44}, Look::kLevel, icon);
    shown->raycastTarget = false;
    shown->preserveAspect = true;
    // Without a key the row's own name is shown as plain text, which is how the theme rows are
    // labelled.
    engine::Text* label = look.key ? ui.Localised(line, "Name", {-66, 0}, {168, 50}, *look.key, 18)
                                   : UiKit::Label(line, "Name", {-66, 0}, {168, 50}, name, 18);
    label->alignment = engine::TextAnchor::MiddleLeft;
    label->lineSpacing = 0.85f;  // a long name takes two lines within the row
    engine::Text* price = PriceTag(line, {40, 0});
    // OnScreen turns an action on the manager into a click handler. The action is moved because
    // this is its last use.
    engine::Button* button = UiKit::MakeButton(line, "Buy", {158, 0}, {100, 44}, MainScreenUi::OnScreen(std::move(buy)));
    UiKit::White(ui.Localised(&button->gameObject(), "Text", {0, 0}, {100, 44}, K::BuyButton, 16));
    // The mark takes the place of the price and the button, so its word has room in any language.
    engine::GameObject* owned = UiKit::Node(line, "Owned", {120, 0}, {180, 50});
    UiKit::Picture(owned, "Tick", {-72, 0}, {30, 30}, Panel::kOwned, "tick")->raycastTarget = false;
    engine::Text* ownedText = ui.Localised(owned, "Text", {19, 0}, {142, 40}, MainScreenKeys::Owned, 16);
    ownedText->color = Panel::kOwned;
    ownedText->alignment = engine::TextAnchor::MiddleLeft;
    // The mark spans x from 30 to 210 and the coin, price and button from 27 to 208, so they would
    // overlap if shown together. A row starts as not owned; whoever shows the mark has to hide the
    // other three.
    owned->SetActive(false);
    if (row) *row = line;
    return price;
}

// One page for each tab, with a title and a coin balance of its own. Because the balance is
// repeated, a change in gold has to be written to all three entries of shopGoldLabels, whichever
// page is open.
static engine::GameObject* ShopPage(MainScreenUi& ui, engine::GameObject* card, const std::string& name, int tab) {
    engine::GameObject* page = UiKit::Node(card, name, {0, 0}, {440, 700});
    ui.Localised(page, "Title", {0, 310}, {300, 44}, K::ShopPanel, 26);
    UiKit::Picture(page, "Coin", {22, 195}, {30, 30}, Look::kGold, "coin")->raycastTarget = false;
    engine::Text* title = ui.Localised(page, "CoinsTitle", {-70, 195}, {130, 34}, K::CoinsPanel, 18);
    title->alignment = engine::TextAnchor::MiddleRight;
    engine::Text* gold = UiKit::Label(page, "Gold", {98, 195}, {110, 34}, "0", 22);
    gold->alignment = engine::TextAnchor::MiddleLeft;
    ui.parts.shopGoldLabels[static_cast<size_t>(tab)] = gold;
    // Page 0 starts open. ShopTabs gives its buttons and markers the same starting state, so the
    // two must be changed together.
    page->SetActive(tab == 0);
    return page;
}

// Three tab buttons; the open one is dark with a marker under it, the others light.
static void ShopTabs(MainScreenUi& ui, engine::GameObject* card, engine::GameObject* const (&pages)[3]) {
    // In the order of the pages array: episodes, themes, boosters. A mismatch would put the wrong
    // word on a tab.
    const std::string* tabKeys[] = {&K::ShopPanelEpsiode, &K::ThemesPanel, &K::ShopPanelBoosters};
    engine::Handle<engine::GameObject> all[3] = {pages[0], pages[1], pages[2]};
    // The arrays are shared because each click handler is made before the arrays are full: the
    // handler of tab 0 exists before tabs 1 and 2 do. Captured by value, they would be frozen half
    // empty, and a click could not recolour the later tabs.
    auto tabs = std::make_shared<std::array<engine::Handle<engine::Image>, 3>>();
    auto markers = std::make_shared<std::array<engine::Handle<engine::GameObject>, 3>>();
    for (int t = 0; t < 3; ++t) {
        auto pick = [t, all, tabs, markers] {
            // A click sets all three tabs rather than only the old and the new one, so there is no
            // record of the open tab to keep in step. Each handle is checked first, since its
            // object may be gone by the time of the click.
            for (size_t i = 0; i < 3; ++i) {
                const bool open = static_cast<int>(i) == t;
                if (all[i].Get()) all[i]->SetActive(open);
                if ((*tabs)[i].Get()) (*tabs)[i]->color = open ? Panel::kTabOpen : Panel::kTabClosed;
                if ((*markers)[i].Get()) (*markers)[i]->SetActive(open);
            }
        };
        // The tabs are centred at x = -146, 0 and 146; at 136 wide, that leaves a gap of 10
        // between them.
        engine::Button* tab = UiKit::MakeButton(card, std::string("Tab") + std::to_string(t), {-146.0f + 146.0f * static_cast<float>(t), 250},
                                                {136, 50}, pick, t == 0 ? Panel::kTabOpen : Panel::kTabClosed);
        UiKit::White(ui.Localised(&tab->gameObject(), "Text", {0, 0}, {132, 50}, *tabKeys[t], 14));
        engine::Image* marker = UiKit::Picture(&tab->gameObject(), "Marker", {0, -29}, {136, 6}, Panel::kTabMarker);
        marker->raycastTarget = false;
        marker->gameObject().SetActive(t == 0);
        (*tabs)[static_cast<size_t>(t)] = tab->gameObject().GetComponent<engine::Image>();
        (*markers)[static_cast<size_t>(t)] = &marker->gameObject();
    }
}

static void BuildShop(MainScreenUi& ui, engine::GameObject* canvas) {
    const Vector2 size{460, 700};
    engine::GameObject* card = ui.Panel(canvas, "ShopPanel", size, ui.parts.shopPanel);
    engine::GameObject* tabs = UiKit::Node(card, "Tabs", {0, 0}, size);
    // The position in this array is the tab number, which must equal the last argument of each
    // call, since that argument picks the gold label's slot.
    engine::GameObject* const pages[3] = {ShopPage(ui, tabs, "Episodes", 0), ShopPage(ui, tabs, "Themes", 1), ShopPage(ui, tabs, "Boosters", 2)};
    ShopTabs(ui, card, pages);
    // Slots are indexed by episode number, so slot 0 of episodePrices and episodeRows is not
    // filled here. The rows land at y = 130, 64 and -2; being 56 high, they stand 10 apart.
    for (int e = 1; e <= 3; ++e) {
        ui.parts.episodePrices[static_cast<size_t>(e)] =
            ShopRow(ui, pages[0], {std::string("Episode ") + kEpisodeNames[e], &K::EpisodePanel, "episode"},
                    130.0f - 66.0f * static_cast<float>(e - 1), [e](MainScreenManager& s) { s.BuyEpisode(e); },
                    &ui.parts.episodeRows[static_cast<size_t>(e)]);
        // The episode's number goes on its picture, so the localised word stands alone.
        engine::GameObject* icon = ui.parts.episodeRows[static_cast<size_t>(e)]->GetChild(0);
        engine::Image* badge = UiKit::Picture(icon, "Number", {12, -12}, {36, 22}, Look::kBar);
        badge->raycastTarget = false;
        UiKit::Label(&badge->gameObject(), "Text", {0, 0}, {36, 22}, kEpisodeNames[e], 15)->color = engine::Color::white();
    }
    // Theme 0 has no row, and its slots in themePrices and themeRows are not filled here.
    for (int t = 1; t <= 2; ++t) {
        ui.parts.themePrices[static_cast<size_t>(t)] =
            ShopRow(ui, pages[1], {kThemeNames[t], nullptr, kThemePictures[t]}, 130.0f - 66.0f * static_cast<float>(t - 1),
                    [t](MainScreenManager& s) { s.BuyTheme(t); }, &ui.parts.themeRows[static_cast<size_t>(t)]);
    }
    float y = 130;
    // The step is 62 instead of 66, as this tab has seven rows: they run from y = 130 down to
    // -242.
    for (const Sale& sale : kBoosterSales) {
        const int type = sale.boosterType;
        engine::Text* price = ShopRow(ui, pages[2], {sale.name, sale.text, sale.picture}, y, [type](MainScreenManager& s) { s.BuyBoosters(type); });
        // Appended, unlike the episode and theme prices, so the index is the position in
        // kBoosterSales and not the booster type.
        ui.parts.boosterPrices.emplace_back(price);
        y -= 62;
    }
    MainScreenUi::CloseButton(card, size, ui.parts.shopPanel);
}

// A theme entry: the preview, the name, and either the lock with its price and buy button or,
// for the theme in use, the mark.
static void ThemeEntry(MainScreenUi& ui, engine::GameObject* card, int t, float y) {
    // The whole entry is a button that selects the theme, with the lock's Buy button on top of it.
    // The shade and the lock picture take no pointer hits, so a press on a locked entry outside
    // Buy also reaches SetTheme.
    engine::Button* entry = UiKit::MakeButton(card, kThemeNames[t], {0, y}, {400, 140},
                                              MainScreenUi::OnScreen([t](MainScreenManager& s) { s.SetTheme(t); }), Look::kEntry);
    engine::GameObject* at = &entry->gameObject();
    engine::Image* preview = UiKit::Picture(at, "Preview", {-105, 0}, {160, 120}, Look::kLevel, kThemePictures[t]);
    preview->raycastTarget = false;
    preview->preserveAspect = true;
    UiKit::Label(at, "Name", {90, 30}, {180, 44}, kThemeNames[t], 24);
    engine::GameObject* lock = UiKit::Node(at, "Lock", {0, 0}, {400, 140});
    UiKit::Picture(lock, "Shade", {-105, 0}, {160, 120}, Panel::kShade)->raycastTarget = false;
    UiKit::Picture(lock, "LockPicture", {-105, 0}, {48, 48}, Look::kLock, "lock")->raycastTarget = false;
    ui.parts.themeLockPrices[static_cast<size_t>(t)] = PriceTag(lock, {30, -28});
    engine::Button* buy = UiKit::MakeButton(lock, "Buy", {145, -28}, {90, 42}, MainScreenUi::OnScreen([t](MainScreenManager& s) { s.BuyTheme(t); }));
    UiKit::White(ui.Localised(&buy->gameObject(), "Text", {0, 0}, {90, 42}, K::BuyButton, 16));
    // Lock, Owned and Mark are alternatives that use the same lower right area, so at most one
    // should show. Only the mark of theme 0 starts visible; the others wait for the handles stored
    // at the end of this function.
    lock->SetActive(false);
    engine::GameObject* owned = UiKit::Node(at, "Owned", {90, -28}, {180, 44});
    ui.Localised(owned, "Text", {0, 0}, {170, 40}, MainScreenKeys::Owned, 18)->color = Panel::kCaption;
    owned->SetActive(false);
    ui.parts.themeOwnedMarks[static_cast<size_t>(t)] = owned;
    engine::GameObject* mark = UiKit::Node(at, "Mark", {90, -28}, {180, 44});
    UiKit::Picture(mark, "Tick", {-60, 0}, {34, 34}, Look::kPlay, "tick")->raycastTarget = false;
    engine::Text* inUse = ui.Localised(mark, "Text", {34, 0}, {144, 40}, MainScreenKeys::InUse, 18);
    inUse->color = Panel::kOwned;
    inUse->alignment = engine::TextAnchor::MiddleLeft;  // starts clear of the tick however long the word
    // Placed relative to the mark at {90, -28}, so its centre in the entry is {0, -67}. It is as
    // wide as the entry and covers y from -70 to -64, flush with the bottom edge, and it appears
    // and disappears with the mark.
    UiKit::Picture(mark, "Band", {-90, -39}, {400, 6}, Panel::kInUse)->raycastTarget = false;
    mark->SetActive(t == 0);
    ui.parts.themeButtons[static_cast<size_t>(t)] = entry;
    ui.parts.themeMarks[static_cast<size_t>(t)] = mark;
    ui.parts.themeLocks[static_cast<size_t>(t)] = lock;
}

static void BuildThemes(MainScreenUi& ui, engine::GameObject* canvas) {
    const Vector2 size{440, 580};
    engine::GameObject* card = ui.Panel(canvas, "ThemePanel", size, ui.parts.themePanel);
    ui.Localised(card, "Title", {0, 250}, {300, 44}, K::ThemesPanel, 26);
    // The entries are centred at y = 140, -10 and -160, with 10 between them.
    for (int t = 0; t < 3; ++t) ThemeEntry(ui, card, t, 140.0f - 150.0f * static_cast<float>(t));
    MainScreenUi::CloseButton(card, size, ui.parts.themePanel);
}

static void BuildInventoryAndShield(MainScreenUi& ui, engine::GameObject* canvas) {
    const Vector2 size{400, 600};
    engine::GameObject* card = ui.Panel(canvas, "InventoryPanel", size, ui.parts.inventoryPanel);
    // Panel has to run first, because it fills the handle read here. The 1 stays below the 2 given
    // to the dialogs.
    UiKit::DrawOnTop(ui.parts.inventoryPanel.Get(), 1);  // opened from the profile too, which is built later
    ui.Localised(card, "Title", {0, 258}, {300, 44}, K::InventoryButton, 26);
    ui.Localised(card, "Boosters", {0, 208}, {340, 34}, K::InventoryPanelBoosters, 18)->color = Panel::kCaption;
    // Every booster the shop sells, in the shop's order; the time capsule, taken on a level's
    // opening panel, under a caption of its own.
    struct Row {
        const char* name;
        const std::string* key;
        const char* icon;
    };
    // The position here is the index into inventoryCounts, so code that fills the counts depends
    // on this order. The time capsule must stay last, since the loop picks it out by position.
    const Row rows[] = {{"Bar coaters", &MainScreenKeys::BarCoater, "booster_bar_coater"},
                        {"Colour changers", &MainScreenKeys::ColourChanger, "booster_colour_changer"},
                        {"Glue", &MainScreenKeys::Glue, "booster_glue"},
                        {"Double targets", &MainScreenKeys::DoubleTarget, "booster_double_target"},
                        {"Negative ball guards", &MainScreenKeys::WrongBallGuard, "booster_negative_guard"},
                        {"Hints", &MainScreenKeys::Hint, "booster_hint"},
                        {"Time capsules", &MainScreenKeys::TimeCapsule, "booster_time_capsule"}};
    // The loop writes a count label for each row, so a row added without enlarging the array would
    // write past its end. This stops the build instead.
    static_assert(std::size(rows) == std::tuple_size_v<decltype(ui.parts.inventoryCounts)>);
    for (size_t i = 0; i < std::size(rows); ++i) {
        const bool capsule = i + 1 == std::size(rows);
        // The first six rows go from y = 164 down to -86 in steps of 50. The capsule drops a
        // further 44, to 164 - 300 - 44 = -180, which leaves its caption room at -136.
        const float y = 164.0f - 50.0f * static_cast<float>(i) - (capsule ? 44.0f : 0.0f);
        if (capsule) ui.Localised(card, "TimeCapsule", {0, y + 44}, {340, 34}, K::InventoryPanelTimeCapsule, 18)->color = Panel::kCaption;
        UiKit::Picture(card, std::string(rows[i].name) + "Icon", {-150, y}, {40, 40}, Look::kLevel, rows[i].icon)->raycastTarget = false;
        // The names take the width up to the count, which a few languages need on one line.
        engine::Text* name = ui.Localised(card, std::string(rows[i].name), {0, y}, {250, 48}, *rows[i].key, 16);
        name->alignment = engine::TextAnchor::MiddleLeft;
        ui.parts.inventoryCounts[i] = UiKit::Label(card, std::string(rows[i].name) + "Count", {155, y}, {40, 40}, "0", 22);
    }
    UiKit::Picture(card, "TrophyIcon", {-70, -262}, {30, 30}, Look::kGold, "booster_trophy")->raycastTarget = false;
    engine::Text* trophies = ui.Localised(card, "Trophies", {30, -262}, {150, 34}, K::InventoryPanelTrophies, 16);
    trophies->color = Panel::kCaption;
    trophies->alignment = engine::TextAnchor::MiddleLeft;
    MainScreenUi::CloseButton(card, size, ui.parts.inventoryPanel);

    const Vector2 shieldSize{400, 300};
    engine::GameObject* shield = ui.Panel(canvas, "ShieldPanel", shieldSize, ui.parts.shieldPanel);
    UiKit::Picture(shield, "Icon", {-120, 110}, {40, 40}, Look::kLevel, "booster_shield")->raycastTarget = false;
    ui.Localised(shield, "Title", {0, 110}, {200, 44}, K::ShieldPanel, 26);
    ui.Localised(shield, "Notice", {0, 10}, {340, 120}, K::ShiledNotice, 16);
    engine::Button* ok = UiKit::MakeButton(shield, "Ok", {0, -100}, {160, 50}, nullptr);
    // The listener keeps a copy of the handle rather than a reference to the screen, and checks it
    // on each press. Ok only hides the panel, so it does not go through OnScreen.
    engine::Handle<engine::GameObject> panel = ui.parts.shieldPanel;
    ok->onClick.AddListener([panel] { if (panel.Get()) panel->SetActive(false); });
    UiKit::White(ui.Localised(&ok->gameObject(), "Text", {0, 0}, {160, 50}, K::ShieldPanel, 18));
    MainScreenUi::CloseButton(shield, shieldSize, ui.parts.shieldPanel);
}

// Unlike the shop, theme, inventory and shield panels, this card gets no close button: its only
// buttons are Collect and Triple, and both hand over to the manager.
static void BuildOffer(MainScreenUi& ui, engine::GameObject* canvas) {
    const Vector2 size{420, 380};
    engine::GameObject* card = ui.Panel(canvas, "OfflineEarningsPanel", size, ui.parts.offlineEarningsPanel);
    ui.Localised(card, "Title", {0, 150}, {300, 44}, K::CoinsPanel, 28);
    ui.Localised(card, "Caption", {0, 95}, {380, 50}, MainScreenKeys::OfflineEarned, 18)->color = Panel::kCaption;
    UiKit::Picture(card, "Coin", {-40, 20}, {70, 70}, Look::kGold, "coin")->raycastTarget = false;
    ui.offlineEarningGoldText = UiKit::Label(card, "Gold", {80, 20}, {130, 70}, "0", 44);
    ui.offlineEarningGoldText->alignment = engine::TextAnchor::MiddleLeft;
    engine::Button* collect = UiKit::MakeButton(card, "Collect", {-100, -110}, {170, 64},
                                                MainScreenUi::OnScreen([](MainScreenManager& s) { s.OfflineButtonclick(); }));
    UiKit::White(ui.Localised(&collect->gameObject(), "Text", {0, 0}, {170, 64}, K::ContinueButton, 18));
    engine::Button* triple = UiKit::MakeButton(card, "Triple", {100, -110}, {170, 64},
                                               MainScreenUi::OnScreen([](MainScreenManager& s) { s.ShowAdForTripleGold(); }), Look::kPlay);
    UiKit::White(ui.Localised(&triple->gameObject(), "Text", {0, 0}, {170, 64}, K::WatchAdButton, 18));
    engine::Image* badge = UiKit::Picture(&triple->gameObject(), "Times", {70, 34}, {52, 30}, Look::kGold);
    badge->raycastTarget = false;
    // Fixed text, not read from the reward's calculation, so it has to be changed by hand if the
    // multiple ever changes.
    UiKit::Label(&badge->gameObject(), "Text", {0, 0}, {52, 30}, "x3", 18);
}

// One panel, three elements: a card with the bought picture, a card with the episode line, and
// a card with an alert.
static void BuildDialogs(MainScreenUi& ui, engine::GameObject* canvas) {
    engine::Image* dim = UiKit::Cover(canvas, "SuccessFullPanel", Look::kDim);
    ui.parts.successFullPanel = &dim->gameObject();
    UiKit::DrawOnTop(&dim->gameObject(), 2);  // a dialog shows over whichever panel started it
    engine::Image* pictureCard = ui.Card(&dim->gameObject(), "Picture", {0, 0}, {320, 320});
    // Made without a sprite; the bought item's picture is set later through dialogPicture.
    engine::Image* picture = UiKit::Picture(&pictureCard->gameObject(), "Image", {0, 30}, {200, 200}, Look::kLevel);
    ui.Localised(&pictureCard->gameObject(), "Text", {0, -120}, {300, 44}, K::ShopPanelSuccessful, 22)->color = Panel::kOwned;
    ui.parts.dialogPicture = picture;
    engine::Image* textCard = ui.Card(&dim->gameObject(), "Episode", {0, 0}, {360, 220});
    UiKit::Picture(&textCard->gameObject(), "Tick", {0, 65}, {50, 50}, Look::kPlay, "tick")->raycastTarget = false;
    ui.parts.dialogText = UiKit::Label(&textCard->gameObject(), "Text", {0, 0}, {340, 60}, "", 26);
    ui.Localised(&textCard->gameObject(), "Done", {0, -65}, {340, 40}, K::ShopPanelSuccessful, 20)->color = Panel::kOwned;
    engine::Image* alertCard = ui.Card(&dim->gameObject(), "Alert", {0, 0}, {400, 220});
    ui.parts.dialogAlert = UiKit::Label(&alertCard->gameObject(), "Text", {0, 0}, {370, 190}, "", 22);
    // The cards share the same centre, so only one should be active at a time. Showing a dialog
    // takes two steps, activating a card and activating the dimmed cover, and the card used before
    // has to be hidden again.
    for (engine::Image* element : {pictureCard, textCard, alertCard}) element->gameObject().SetActive(false);
    dim->gameObject().SetActive(false);
}

// Each builder writes its handles into parts and reads nothing another builder wrote. Call this
// once for a screen: a second call would append seven more entries to boosterPrices.
void MainScreenUi::BuildShopPanels(engine::GameObject* canvas) {
    BuildShop(*this, canvas);
    BuildThemes(*this, canvas);
    BuildInventoryAndShield(*this, canvas);
    BuildOffer(*this, canvas);
    BuildDialogs(*this, canvas);
}

}  // namespace huefall
