// The profile, the avatar choice, the two nickname editors and the walk-through overlay.
#include <string>

#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/render/Animator.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "mainscreen/MainScreenKeys.h"
#include "mainscreen/MainScreenManager.h"
#include "scenes/EntryFocusLook.h"
#include "scenes/GuideSpotlight.h"
#include "scenes/MainScreenLook.h"
#include "scenes/MainScreenUi.h"
#include "scenes/PanelLook.h"
#include "scenes/UiKit.h"
#include "text/ButtonAndPanelText.h"

namespace huefall {
using K = ButtonAndPanelText;
namespace Look = MainScreenLook;
namespace Panel = PanelLook;
using engine::Vector2;

namespace {
// Two rows of four; BuildAvatars places them by index, so another count needs another layout.
constexpr int kAvatars = 8;

// The handle is captured by value and looked up at the press, so a click after the panel is gone
// does nothing.
std::function<void()> Hide(engine::Handle<engine::GameObject> panel) {
    return [panel] { if (panel.Get()) panel->SetActive(false); };
}
}  // namespace

// Children of the avatar card: 0 title, 1 to 8 the avatars, then the close button.
static void BuildAvatars(MainScreenUi& ui, engine::GameObject* canvas) {
    const Vector2 size{440, 400};
    engine::Handle<engine::GameObject> dim;
    // Panel writes the dimmed full-screen object into dim and returns the card inside it. Hiding
    // dim therefore hides the card too, which is why the buttons below hide dim and not the card.
    engine::GameObject* card = ui.Panel(canvas, "AvatarPanel", size, dim);
    UiKit::DrawOnTop(dim.Get(), 1);  // opened from the profile, which is built after it
    ui.parts.avatarPanel = card;
    // Two lines when the words are long, clear of the close button in the corner.
    ui.Localised(card, "Title", {0, 155}, {340, 70}, MainScreenKeys::ChooseAvatar, 22)->lineSpacing = 0.9f;
    // Column is a % 4 and row is a < 4. Avatar 5 lands in column 1 of the second row: x = -150 +
    // 100 = -50, y = -90. Adding any other child to the card inside this loop would shift the
    // child indexes listed above.
    for (int a = 0; a < kAvatars; ++a) {
        const Vector2 at{-150.0f + 100.0f * static_cast<float>(a % 4), a < 4 ? 45.0f : -90.0f};
        engine::Button* entry = UiKit::MakeButton(card, "Avatar" + std::to_string(a), at, {90, 110}, nullptr, Look::kAvatar);
        // Used without a null check, so this relies on MakeButton putting an Image on the button's
        // own object.
        engine::Image* face = entry->gameObject().GetComponent<engine::Image>();
        face->sprite = "avatar_" + std::to_string(a);
        face->preserveAspect = true;
        // The tick starts hidden on every avatar, and with raycastTarget off it does not take the
        // press from the button under it.
        engine::Image* chosen = UiKit::Picture(&entry->gameObject(), "Chosen", {34, 44}, {30, 30}, Look::kPlay, "tick");
        chosen->raycastTarget = false;
        chosen->gameObject().SetActive(false);
        // Two listeners share the press: this one passes the index, captured by value, to the
        // controller, and the next one closes the chooser.
        entry->onClick.AddListener(MainScreenUi::OnScreen([a](MainScreenManager& s) { s.SelectUserAvatar(a); }));
        entry->onClick.AddListener(Hide(dim));
    }
    MainScreenUi::CloseButton(card, size, dim);
    ui.parts.avatarPanel = card;
    // BuildProfile copies this handle into its avatar button, so it has to be set before that
    // function runs.
    ui.avatarDim = dim;
}

// Builds one row of icon, title and value, and returns the value text for the controller to fill.
// Measured from the row's centre, the icon covers x -158 to -122, the title -115 to 35 and the
// value 55 to 165, so the three stay apart inside the 340-wide row. The value's parent is the row
// itself, which BuildProfile uses to reach it.
static engine::Text* ProfileLine(MainScreenUi& ui, engine::GameObject* card, const std::string& name, float y, const std::string& key,
                                 const std::string& icon) {
    engine::Image* back = UiKit::Picture(card, name + "Line", {0, y}, {340, 52}, Panel::kRow);
    back->raycastTarget = false;
    UiKit::Picture(&back->gameObject(), "Icon", {-140, 0}, {36, 36}, Look::kGold, icon)->raycastTarget = false;
    engine::Text* title = ui.Localised(&back->gameObject(), name + "Title", {-40, 0}, {150, 44}, key, 18);
    title->alignment = engine::TextAnchor::MiddleLeft;
    engine::Text* value = UiKit::Label(&back->gameObject(), name, {110, 0}, {110, 44}, "0", 26);
    value->alignment = engine::TextAnchor::MiddleRight;
    return value;
}

static void BuildProfile(MainScreenUi& ui, engine::GameObject* canvas) {
    const Vector2 size{420, 600};
    engine::GameObject* card = ui.Panel(canvas, "ProfilePanel", size, ui.parts.profilePanel);
    // Copied out of ui so that the lambda below holds its own handle and not a reference to ui,
    // which may be gone when the button is pressed.
    engine::Handle<engine::GameObject> avatars = ui.avatarDim;
    engine::Button* avatar = UiKit::MakeButton(card, "Avatar", {0, 185}, {120, 146}, [avatars] {
        if (avatars.Get()) avatars->SetActive(true);
    }, Look::kAvatar);
    ui.parts.profileAvatar = avatar->gameObject().GetComponent<engine::Image>();
    ui.parts.profileAvatar->preserveAspect = true;
    ui.guideTargets.profileAvatar = &avatar->gameObject();
    // A caption strip flush with the picture's lower edge: the button reaches down to -73, and a
    // strip 22 high centred on -62 covers -73 to -51.
    engine::Image* change = UiKit::Picture(&avatar->gameObject(), "Change", {0, -62}, {120, 22}, Panel::kShade);
    change->raycastTarget = false;
    UiKit::White(ui.Localised(&change->gameObject(), "Text", {0, 0}, {120, 22}, MainScreenKeys::Edit, 14));
    ui.parts.profileName = UiKit::Label(card, "Name", {-30, 80}, {280, 44}, "", 26);
    engine::Button* edit = UiKit::MakeButton(card, "EditName", {160, 80}, {70, 40},
                                             MainScreenUi::OnScreen([](MainScreenManager& s) { s.PlayerNameEditPanel(true); }));
    UiKit::White(ui.Localised(&edit->gameObject(), "Text", {0, 0}, {70, 40}, MainScreenKeys::Edit, 16));
    ui.guideTargets.profileName = &edit->gameObject();
    ui.parts.profileRank = ProfileLine(ui, card, "Rank", 15, MainScreenKeys::Rank, "star");
    ui.parts.profileGold = ProfileLine(ui, card, "Gold", -45, K::CoinsPanel, "coin");
    // The value's parent is the whole row, so the guide points at icon, title and number together
    // and not at the number alone.
    ui.guideTargets.profileGold = ui.parts.profileGold->gameObject().parent();
    // The panel is shown first, and InventoryUpdate then runs on the controller.
    engine::Button* inventory = UiKit::MakeButton(card, "Inventory", {0, -120}, {240, 54},
                                                  MainScreenUi::OpenPanel(&MainScreenParts::inventoryPanel, [](MainScreenManager& s) { s.InventoryUpdate(); }));
    UiKit::White(ui.Localised(&inventory->gameObject(), "Text", {0, 0}, {240, 54}, K::InventoryButton, 18));
    ui.guideTargets.profileInventory = &inventory->gameObject();
    engine::Handle<engine::GameObject> panel = ui.parts.profilePanel;
    engine::Button* home = UiKit::MakeButton(card, "Home", {0, -220}, {200, 60}, Hide(panel), Look::kPlay);
    // Home hides the panel and also tells the controller, while the close button below just hides
    // it.
    home->onClick.AddListener(MainScreenUi::OnScreen([](MainScreenManager& s) { s.Profile(2); }));
    ui.guideTargets.profileHome = &home->gameObject();
    UiKit::White(ui.Localised(&home->gameObject(), "Text", {0, 0}, {200, 60}, MainScreenKeys::Home, 22));
    MainScreenUi::CloseButton(card, size, ui.parts.profilePanel);
}

// Variant 0 sits high, clear of the walk-through's guide; variant 1 is centred.
static void BuildNameEditor(MainScreenUi& ui, engine::GameObject* canvas, int variant) {
    // The variant indexes userNameEditPanel, which has two places, and nickNameFields, so it must
    // be 0 or 1.
    const Vector2 size{420, 300};
    engine::Image* dim = UiKit::Cover(canvas, variant == 0 ? "NameEditorWalkThrough" : "NameEditor", Look::kDim);
    ui.userNameEditPanel[static_cast<size_t>(variant)] = &dim->gameObject();
    // Raised by 180, the 300-high card covers y 30 to 330. The guide at height -240 covers -340 to
    // -140, so the two do not meet.
    engine::GameObject* card = &ui.Card(&dim->gameObject(), "Card", {0, variant == 0 ? 180.0f : 0.0f}, size)->gameObject();
    ui.Localised(card, "Title", {0, 110}, {320, 40}, K::UserEditnamePanel, 22);  // clear of the close button
    // Five units larger than the entry box on each side and created before it, so it shows as a
    // border around the box.
    engine::Image* frame = UiKit::Picture(card, "EntryFrame", {0, 30}, {350, 66}, Look::kLevel);
    frame->raycastTarget = false;
    engine::Image* box = UiKit::Picture(card, "Entry", {0, 30}, {340, 56}, Look::kEntry);
    auto* field = box->gameObject().AddComponent<engine::InputField>();
    field->characterLimit = MainScreenManager::kNickNameCharacters;
    field->textComponent = UiKit::Label(&box->gameObject(), "Text", {0, 0}, {330, 50}, "", 22);
    // Shares the text's position and size, so the hint stands where the typed name will appear.
    engine::Text* hint = ui.Localised(&box->gameObject(), "Placeholder", {0, 0}, {330, 50}, K::UserNameHolder, 18);
    hint->color = Panel::kCaption.WithAlpha(0.75f);
    field->placeholder = hint;
    auto* focus = frame->gameObject().AddComponent<EntryFocusLook>();
    focus->field = field;
    focus->frame = frame;
    // The border starts switched off; EntryFocusLook has been given both the field and the frame
    // to work with.
    frame->SetEnabled(false);
    ui.parts.nickNameFields[static_cast<size_t>(variant)] = field;
    engine::Button* done = UiKit::MakeButton(card, "Done", {0, -80}, {180, 56},
                                             MainScreenUi::OnScreen([](MainScreenManager& s) { s.SetUserName(); }));
    UiKit::White(ui.Localised(&done->gameObject(), "Text", {0, 0}, {180, 56}, K::DoneButton, 20));
    // Closing goes through the controller's PlayerNameEditPanel and not through the shared
    // CloseButton, which would merely hide a panel. On this 420 by 300 card the centre is (184,
    // 124), which leaves 6 units to the top and right edges.
    engine::Button* close = UiKit::MakeButton(card, "Close", {size.x / 2 - 26, size.y / 2 - 26}, {40, 40},
                                              MainScreenUi::OnScreen([](MainScreenManager& s) { s.PlayerNameEditPanel(false); }), Look::kClose,
                                              Look::kClosePicture);
    UiKit::White(UiKit::Label(&close->gameObject(), "X", {0, 2}, {40, 40}, "X", 20));
    // Both variants start hidden, and switching the dim object off takes the card and entry field
    // with it.
    dim->gameObject().SetActive(false);
}

// The guide's figure reacts to the walk-through triggers with a short pulse, and a ring goes round
// the control each step talks about: the profile's own when the profile is open, else the home
// view's. The guide stands where it covers none of that control.
static void Spotlight(MainScreenUi& ui, engine::GameObject* guide, engine::GameObject* overlay) {
    constexpr float kLow = -240, kMiddle = -150, kHigh = 200;  // the guide's centre heights
    using Spots = std::vector<GuideSpotlight::Spot>;
    // The targets are read while the stops are built, so the home view and the profile must have
    // filled them in before this runs.
    const MainScreenUi::GuideTargets& t = ui.guideTargets;
    // A child of the overlay, so it disappears with it; the position and size given here are just
    // starting values.
    engine::Image* ring = UiKit::Picture(overlay, "Ring", {0, 0}, {100, 100}, Look::kGold, "guide_ring");
    ring->raycastTarget = false;
    ring->gameObject().SetActive(false);
    auto* spot = guide->AddComponent<GuideSpotlight>();
    // Found on the guide object, so BuildGuide has to add the animator before it calls this
    // function.
    spot->guide = guide->GetComponent<engine::Animator>();
    spot->ring = &ring->gameObject();
    spot->tapPanel = ui.instructionPanel;
    spot->overlay = overlay;
    spot->lastStep = GameConstants::OpenClickHighlight;
    // Each step lists its candidates in order of preference, each with the height the guide takes
    // for it. The profile's Home button sits at y -220, inside the -340 to -140 a low guide
    // covers, so that spot uses kHigh, where the guide covers 100 to 300. For the name step the
    // editor panel is tested before its field is dereferenced, and a missing editor gives a null
    // spot.
    spot->stops = {
        {GameConstants::OpenClickHighlight, Spots{{t.play, kLow}}},
        {GameConstants::ProfileShowingAnimOpen, Spots{{t.avatar, kLow}}},
        {GameConstants::OpenCoinsHighLighting, Spots{{t.profileGold, kLow}, {ui.parts.coinPanel, kLow}}},
        {GameConstants::OpenAvatarHighlighting, Spots{{t.profileAvatar, kLow}, {t.avatar, kLow}}},
        {GameConstants::OpenNameEditPanel, Spots{{ui.userNameEditPanel[0].Get() ? &ui.parts.nickNameFields[0]->gameObject() : nullptr, kLow},
                                                 {t.profileName, kLow}, {t.avatar, kLow}}},
        {GameConstants::OpenInventoryHighlighter, Spots{{t.profileInventory, kHigh}, {t.inventory, kMiddle}}},
        {GameConstants::OpenHomeClickHighlight, Spots{{t.profileHome, kHigh}, {t.play, kLow}}},
    };
}

static void BuildGuide(MainScreenUi& ui, engine::GameObject* parent) {
    engine::GameObject* guide = UiKit::Node(parent, "Guide", {0, -240}, {440, 200});
    auto* animator = guide->AddComponent<engine::Animator>();
    // Each trigger gets a pulse clip under its own name. ProfileShowingAnimClose and
    // OpenDefaultDarkPanel have a pulse but no stop in Spotlight; a new walk-through step needs an
    // entry here for the figure to react, and a stop there for the ring.
    for (const char* trigger : {GameConstants::OpenClickHighlight, GameConstants::OpenCoinsHighLighting, GameConstants::OpenAvatarHighlighting,
                                GameConstants::OpenNameEditPanel, GameConstants::OpenInventoryHighlighter,
                                GameConstants::OpenHomeClickHighlight, GameConstants::ProfileShowingAnimOpen,
                                GameConstants::ProfileShowingAnimClose, GameConstants::OpenDefaultDarkPanel}) {
        animator->AddClip(engine::AnimatorCondition::Trigger(trigger), engine::AnimationClip::Pulse(trigger, 1.06f, 0.6f, false));
    }
    UiKit::Picture(guide, "Figure", {-160, 0}, {90, 160}, engine::Color(0.3f, 0.6f, 0.9f), "guide_figure")->raycastTarget = false;
    // The bubble covers x -110 to 210 and the figure -205 to -115, so both fit in the 440-wide
    // guide with 5 units between them.
    engine::Image* bubble = UiKit::Picture(guide, "Bubble", {50, 0}, {320, 150}, Look::kCard, "guide_bubble");
    bubble->raycastTarget = false;
    ui.guideText = UiKit::Label(&bubble->gameObject(), "Text", {0, 0}, {300, 140}, "", 18);
    ui.guide = animator;
    Spotlight(ui, guide, parent);
}

// The order matters: BuildProfile copies the avatarDim handle that BuildAvatars sets, and the
// walk-through editor has to exist before BuildOverlays, whose spotlight reads its panel and
// field.
void MainScreenUi::BuildProfilePanels(engine::GameObject* canvas) {
    BuildAvatars(*this, canvas);
    BuildProfile(*this, canvas);
    BuildNameEditor(*this, canvas, 0);
    BuildNameEditor(*this, canvas, 1);
}

// Drawn last: the overlay of the walk-through, its full-screen tap button and the guide.
void MainScreenUi::BuildOverlays(engine::GameObject* canvas) {
    engine::Image* hidden = UiKit::Cover(canvas, "HiddenPanel", engine::Color(0, 0, 0, 0.35f));
    // The tint must not take the pointer, or it would block the controls it is laid over.
    hidden->raycastTarget = false;
    hiddenPanel = hidden;
    // Invisible, but it still takes the pointer over the full screen, so a tap anywhere moves the
    // walk-through on while this panel is active.
    engine::Image* tap = UiKit::Cover(canvas, "InstructionPanel", engine::Color::clear());
    auto* button = tap->gameObject().AddComponent<engine::Button>();
    button->onClick.AddListener(OnScreen([](MainScreenManager& s) { s.PlayNextAnimation(); }));
    parts.instructionButton = button;
    // Has to be set before BuildGuide below, because the spotlight copies it as its tapPanel.
    instructionPanel = &tap->gameObject();
    tap->gameObject().SetActive(false);
    BuildGuide(*this, &hidden->gameObject());  // goes with the overlay when the walk-through is over
}

}  // namespace huefall
