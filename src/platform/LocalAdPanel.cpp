/*
 * Builds the screen of one shown advertisement and tells its LocalAd how the showing ended. Open
 * fills the panel's fields first, because the layout functions read them, then builds a
 * full-screen layout or one of two banner strips. Update runs the countdown of a full-screen one
 * and ends it at zero. End, Dismiss and OnDestroy share the ended_ flag, so the advertisement
 * hears of at most one ending. It is held weakly, so a report is dropped once it no longer exists.
 */
#include "platform/LocalAdPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Time.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/HouseCreatives.h"
#include "platform/LocalAd.h"

namespace huefall {
namespace {
// With equal anchors `size` is the node's own size; with anchors that span the parent it is added
// to that span, so a negative size is an inset.
engine::GameObject* Area(engine::GameObject* parent, const std::string& name, engine::Vector2 anchorMin,
                         engine::Vector2 anchorMax, engine::Vector2 offset = {}, engine::Vector2 size = {}) {
    engine::GameObject* node = engine::CreateGameObject(name, parent);
    auto& rect = engine::RectTransform::Of(*node);
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return node;
}

engine::Text* Label(engine::GameObject* node, const std::string& text, int fontSize) {
    auto* label = node->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::white();
    // Texts lie over pressable areas, such as the label on the close button, and must not catch
    // the press.
    label->raycastTarget = false;
    return label;
}

engine::Image* Plain(engine::GameObject* node, engine::Color colour) {
    auto* image = node->AddComponent<engine::Image>();
    image->color = colour;
    image->raycastTarget = false;  // a press goes to the advertisement below
    return image;
}

// Leaves raycastTarget alone where Plain turns it off, since this image is what the press has to
// hit.
engine::Button* Pressable(engine::GameObject* node, engine::Color colour, std::function<void()> onClick) {
    node->AddComponent<engine::Image>()->color = colour;
    auto* button = node->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}
}  // namespace

LocalAdPanel* LocalAdPanel::Open(const std::shared_ptr<LocalAd>& ad, const std::string& network, const LocalAdSettings& settings,
                                 const std::optional<HouseCreative>& creative) {
    engine::GameObject* root = engine::CreateGameObject("LocalAdPanel");
    engine::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    auto* panel = root->AddComponent<LocalAdPanel>();
    panel->ad_ = ad;
    panel->creative_ = creative;
    panel->banner_ = ad->kind() == LocalAd::Kind::Banner;
    canvas->sortingOrder = panel->banner_ ? kBannerSortingOrder : kSortingOrder;
    panel->leftMicros_ = std::llround(settings.showSeconds * 1e6);
    // At least 1 because ShowCountdown divides by it: a showSeconds of 0 gives 0 / 1, an empty
    // bar.
    panel->totalMicros_ = std::max<std::int64_t>(1, panel->leftMicros_);
    // Only noted here and acted on in Update. Ending inside Open would report the end before
    // LocalAd::Show has stored the panel and called opening and impression.
    panel->skipAtOnce_ = settings.headlessOutcome == LocalAdSettings::ScriptedOutcome::Skip;
    if (panel->banner_ && creative) {
        panel->BuildHouseBanner(*creative, static_cast<float>(ad->bannerHeight()));
    } else if (panel->banner_) {
        panel->BuildBanner(network, static_cast<float>(ad->bannerHeight()));
    } else {
        panel->Build(network);
    }
    return panel;
}

// Children: 0 the advertisement (pressable; its card, badge and progress bar are its children, so
// they lie under the texts), 1 title, 2 countdown, 3 close button.
void LocalAdPanel::Build(const std::string& network) {
    engine::GameObject* root = &gameObject();
    engine::GameObject* screen = Area(root, "Advertisement", {0, 0}, {1, 1});
    Pressable(screen, engine::Color(0.08f, 0.09f, 0.15f, 0.97f), [this] { Click(); });
    engine::GameObject* card = Area(screen, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {420, 260});
    Plain(card, engine::Color(0.2f, 0.42f, 0.78f));
    if (creative_) {
        // The operator's picture fills the card as far as its shape allows, on the card's colour.
        // Above the bar, below the badge's top.
        engine::Image* picture = Plain(Area(card, "Picture", {0, 0}, {1, 1}, {0, 20}, {-16, -56}), engine::Color::white());
        picture->sprite = creative_->picture;
        picture->preserveAspect = true;
    }
    engine::GameObject* badge = Area(card, "Badge", {0, 1}, {0, 1}, {34, -22}, {48, 26});
    Plain(badge, engine::Color(0.98f, 0.78f, 0.2f));
    Label(Area(badge, "Label", {0, 0}, {1, 1}), "Ad", 16)->color = engine::Color(0.1f, 0.1f, 0.15f);
    // The bar covers 28 to 40 above the card's bottom edge. The picture, 204 high and centred at
    // 150, starts at 48, which leaves 8 between them.
    engine::GameObject* track = Area(card, "Track", {0.5f, 0}, {0.5f, 0}, {0, 34}, {360, 12});
    Plain(track, engine::Color(0.1f, 0.2f, 0.4f));
    progress_ = Plain(Area(track, "Left", {0, 0}, {1, 1}), engine::Color(0.98f, 0.78f, 0.2f));
    progress_->type = engine::Image::Type::Filled;
    const std::string title = creative_ ? creative_->text : network + " advertisement";
    // The operator's line sits above the card, the network's name on it.
    // The operator's line (up to 90 characters) gets room for three lines above the card.
    const engine::Vector2 titleAt = creative_ ? engine::Vector2{0, 200} : engine::Vector2{0, 80};
    // The card's top is at 20 + 130 = 150 and this title's bottom at 200 - 45 = 155, so a taller
    // title has to move up as well.
    const engine::Vector2 titleSize = creative_ ? engine::Vector2{440, 90} : engine::Vector2{400, 60};
    Label(Area(root, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, titleAt, titleSize), title, creative_ ? 20 : 28);
    // With a picture on the card the countdown goes under it.
    const engine::Vector2 countdownAt = creative_ ? engine::Vector2{0, -135} : engine::Vector2{0, 10};
    // The card ends at 20 - 130 = -110; under a picture the countdown starts at -135 + 20 = -115.
    countdown_ = Label(Area(root, "Countdown", {0.5f, 0.5f}, {0.5f, 0.5f}, countdownAt, {400, 40}), "", 20);
    engine::GameObject* close = Area(root, "Close", {1, 1}, {1, 1}, {-50, -40}, {84, 44});
    Pressable(close, engine::Color(0.9f, 0.9f, 0.94f), [this] { Close(); });
    Label(Area(close, "Label", {0, 0}, {1, 1}), "\u00D7 Close", 18)->color = engine::Color(0.1f, 0.1f, 0.15f);
    // Fills in the text and bar at once, so they are right before the first Update.
    ShowCountdown();
}

void LocalAdPanel::BuildBanner(const std::string& network, float height) {
    // The offset places the strip's centre, so half the height puts its lower edge on the
    // screen's: a height of 50 is centred at 25.
    engine::GameObject* strip = Area(&gameObject(), "Banner", {0, 0}, {1, 0}, {0, height / 2}, {0, height});
    Pressable(strip, engine::Color(0.1f, 0.12f, 0.2f), [this] { Click(); });
    Label(Area(strip, "Label", {0, 0}, {1, 1}), network + " banner", 18);
}

// The picture at the strip's left, as wide as its shape needs up to half the strip; the line
// in the rest.
void LocalAdPanel::BuildHouseBanner(const HouseCreative& creative, float height) {
    engine::GameObject* strip = Area(&gameObject(), "Banner", {0, 0}, {1, 0}, {0, height / 2}, {0, height});
    Pressable(strip, engine::Color(0.1f, 0.12f, 0.2f), [this] { Click(); });
    const float side = height - 6;
    // At a height of 50 side is 44: an aspect of 2 gives 88, 0.5 is raised to 44, and 8 is cut to
    // 240. std::clamp needs side to be no more than 240, so the height must stay within 246.
    const float wide = std::clamp(side * creative.aspect, side, 240.0f);
    engine::Image* picture = Plain(Area(strip, "Picture", {0, 0.5f}, {0, 0.5f}, {3 + wide / 2, 0}, {wide, side}), engine::Color::white());
    picture->sprite = creative.picture;
    picture->preserveAspect = true;
    // The line begins 6 after the picture and stops 3 before the right edge. With wide at 88 the
    // picture ends at 91 and the line starts at 97.
    engine::GameObject* line = Area(strip, "Label", {0, 0}, {1, 1}, {(wide + 6) / 2, 0}, {-(wide + 12), 0});
    Label(line, creative.text, 16);
}

double LocalAdPanel::secondsLeft() const { return static_cast<double>(leftMicros_) / 1e6; }

void LocalAdPanel::ShowCountdown() {
    // Banners have no countdown text.
    if (!countdown_) return;
    // Rounds up, so 4,200,000 microseconds read "5 s" and 0 is not shown while time remains.
    const long long seconds = (leftMicros_ + 999999) / 1000000;
    countdown_->text = "Ends in " + std::to_string(seconds) + " s";
    if (progress_) progress_->SetFillAmount(static_cast<float>(static_cast<double>(leftMicros_) / static_cast<double>(totalMicros_)));
}

void LocalAdPanel::Update() {
    if (banner_ || ended_) return;
    if (skipAtOnce_) {
        End(false);
        return;
    }
    // Unscaled time keeps the countdown independent of the game's time scale.
    leftMicros_ -= std::llround(static_cast<double>(engine::Time::unscaledDeltaTime()) * 1e6);
    if (leftMicros_ <= 0) {
        leftMicros_ = 0;
        End(true);
        return;
    }
    ShowCountdown();
}

void LocalAdPanel::Close() {
    // A press counts as run to the end only with no time left, as when showSeconds is 0 and Update
    // has not run yet.
    if (!banner_) End(leftMicros_ <= 0);
}

void LocalAdPanel::Click() {
    if (HouseCreatives* house = HouseCreatives::Active(); house && creative_) house->Clicked(*creative_);
    if (auto ad = ad_.lock()) ad->Clicked();
}

void LocalAdPanel::End(bool ranToEnd) {
    if (ended_) return;
    // Set before Destroy, so that OnDestroy does not also report ScreenGone for a showing that
    // Finished is about to report.
    ended_ = true;
    engine::Destroy(&gameObject());
    if (auto ad = ad_.lock()) ad->Finished(ranToEnd);
}

void LocalAdPanel::Dismiss() {
    ad_.reset();
    ended_ = true;
    engine::Destroy(&gameObject());
}

void LocalAdPanel::OnDestroy() {
    // Gets past this test only when something other than End or Dismiss destroyed the object; that
    // goes for banners too.
    if (ended_) return;
    ended_ = true;
    if (auto ad = ad_.lock()) ad->ScreenGone();
}

}  // namespace huefall
