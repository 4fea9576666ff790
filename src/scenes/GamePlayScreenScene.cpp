/*
 * Assembles the level screen from code, in an order that matters. The camera and play area come
 * first, then the user interface, whose handles are passed on to the theme setting, the drawing
 * and the level controller. The screen's root is created last and kept inactive while its
 * components receive their references. Switching it on is the final step, so everything the
 * controllers refer to must exist by then.
 */
#include "scenes/GamePlayScreenScene.h"

#include <memory>

#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "flow/ThemeSetting.h"
#include "level/BallDisableZone.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "level/LevelKeys.h"
#include "level/PlayFeel.h"
#include "level/StartCountdown.h"
#include "level/UIManager.h"
#include "scenes/EffectTemplate.h"
#include "scenes/GamePlayScreenUi.h"
#include "scenes/LevelTemplates.h"
#include "scenes/LineTemplate.h"
#include "scenes/Palette.h"

namespace huefall {
namespace {
namespace F = PlayFeel;

void BuildCamera() {
    engine::GameObject* camera = engine::CreateGameObject("Main Camera");
    // The camera stands back from the plane z = 0, where the play area's objects are placed, so
    // that they lie in front of it.
    camera->transform().localPosition = {0, 0, -10};
    auto* view = camera->AddComponent<engine::Camera>();
    // An orthographic size is half the height of the view, so the camera shows exactly the play
    // area's full height.
    view->orthographicSize = F::kWorldHalfHeight;
    view->backgroundColor = engine::Color(0.93f, 0.95f, 0.98f);
}

// Side walls on the boundary layer, and the zone below the play area where balls are removed.
void BuildPlayArea() {
    engine::GameObject* area = engine::CreateGameObject("PlayArea");
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject* wall = engine::CreateGameObject(side < 0 ? "LeftWall" : "RightWall", area);
        wall->layer = GameConstants::BoundaryLayer;
        // The wall's centre is pushed out by half its thickness, so its inner face lies exactly on
        // the edge of the play area. With a half width of 3 and a thickness of 1, the centres are
        // at -3.5 and 3.5 and the inner faces at -3 and 3.
        wall->transform().localPosition = {side * (F::kWorldHalfWidth + F::kSideWallThickness / 2), 0, 0};
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({F::kSideWallThickness, F::kSideWallHeight});
    }
    engine::GameObject* zone = engine::CreateGameObject("BallDisableZone", area);
    zone->tag = GameConstants::BallDisableZone;
    zone->transform().localPosition = {0, F::kDisableZoneY, 0};
    auto* box = zone->AddComponent<engine::BoxCollider2D>();
    box->SetSize(F::kDisableZoneSize);
    // As a trigger the zone notices balls without giving them a floor to rest on.
    box->SetIsTrigger(true);
    zone->AddComponent<BallDisableZone>();
}

// The play area's picture behind everything; the theme setting swaps it with the theme.
engine::SpriteRenderer* BuildBackground() {
    auto* picture = engine::CreateGameObject("LevelBackground")->AddComponent<engine::SpriteRenderer>();
    picture->sprite = "background_basic";
    picture->size = {2 * F::kWorldHalfWidth, 2 * F::kWorldHalfHeight};
    picture->sortingOrder = -100;  // below every placed object
    return picture;
}

// The seconds until drawing is on, large in the middle of the play area, above the lines.
StartCountdown* BuildStartCountdown() {
    engine::GameObject* object = engine::CreateGameObject("StartCountdown");
    object->transform().localPosition = {0, 0.6f, 0};
    auto* digits = object->AddComponent<engine::TextMesh>();
    digits->fontSize = 16;
    digits->color = engine::Color(0.2f, 0.22f, 0.28f, 0.75f);
    digits->sortingOrder = 8;
    auto* countdown = object->AddComponent<StartCountdown>();
    countdown->jumpScale = F::kStartCountdownJumpScale;
    countdown->jumpSeconds = F::kStartCountdownJumpSeconds;
    // The object starts hidden, yet the component is still returned so that the level controller
    // can hold on to it.
    object->SetActive(false);
    return countdown;
}

// Gives each theme one sprite name for every picture that follows it: first the interface's
// images, then the world background.
void BuildThemeSetting(const GamePlayScreenUi& ui, engine::SpriteRenderer* background) {
    auto* theme = engine::CreateGameObject("ThemeSetting")->AddComponent<ThemeSetting>();
    theme->buttonImage = ui.themedImages;
    theme->worldPicture.emplace_back(background);
    // A theme missing from this list gets no sprite names, so a new theme has to be added here
    // too.
    for (auto type : {GameEnums::ThemeType::Basic, GameEnums::ThemeType::Space, GameEnums::ThemeType::Beach}) {
        Themes entry{type, {}};
        entry.spriteImage.push_back("topbar_" + ThemeWord(type));
        // Starts at 1 because the top bar has already filled entry 0. With 4 themed images the
        // list becomes the top bar, 3 cards and the background: 5 names for 4 images and 1 world
        // picture. The images must therefore begin with the top bar, and their order must not
        // change on one side alone.
        for (size_t i = 1; i < ui.themedImages.size(); ++i) entry.spriteImage.push_back("card_" + ThemeWord(type));
        entry.spriteImage.push_back("background_" + ThemeWord(type));
        theme->startScreentheme.push_back(std::move(entry));
    }
}

// Hands the drawing its guide, its two panels and the templates for accepted and refused strokes.
// The guide object is created here, and its ownership passes to the drawing.
void WireDrawing(DrawLineRenderer& drawing, const GamePlayScreenUi& ui) {
    auto guide = std::make_shared<UIManager>();
    guide->animator = ui.guide;
    guide->instructionText = ui.guideText;
    drawing.userHelperText = std::move(guide);
    drawing.brushPanel = ui.brushPanel;
    drawing.undoPanel = ui.undoPanel;
    drawing.lineDrawPrefabs = LineTemplate();
    drawing.refusedStrokePrefabs = RefusedStrokeTemplate();
}

// Fills in the controller's templates, guide pictures, panels and labels. It also creates the
// countdown object, so it must run once per screen.
void WireScreen(GamePlayScreenManager& screen, const GamePlayScreenUi& ui) {
    FillPrefabLoading(screen.resources);
    // The guide's pictures, by step: the thing each lesson is about.
    screen.objectSprite = {"tutorial_first_line",    "booster_slow_motion",  "booster_time_capsule", "booster_colour_changer",
                           "booster_bar_coater",     "booster_line_clearer", "booster_glue",         "booster_filters",
                           "booster_fast_motion",    "booster_double_target", "booster_undo",        "filter_orange",
                           "moving_bar",             "filter_blue",          "gear_plain",           "gear_red",
                           "ball_magenta",           "pipe_entry",           "booster_extra_lines",  "ball_orange",
                           "tutorial_shield"};
    screen.lossPanel = ui.lossPanel;
    screen.resumePanel = ui.resumePanel;
    screen.winPanel = ui.winPanel;
    screen.shieldPanel = ui.shieldPanel;
    screen.topMenuIconBar = ui.topMenuIconBar;
    screen.feedbackRatingPanel = ui.feedbackRatingPanel;
    screen.buttonAndPanel = ui.buttonAndPanel;
    screen.captions = ui.captions;
    screen.particleEffects = BucketFilledEffectTemplate();
    screen.fadeInFadeOut = ui.fadeInFadeOut;
    // The countdown is an object of its own outside the screen's root, so switching the root on
    // does not show it.
    screen.startCountdown = BuildStartCountdown();
}
}  // namespace

void BuildGamePlayScreen(engine::Engine& engine) {
    // The calls that create objects below name no engine and work on the current one, so this has
    // to come first.
    engine.MakeCurrent();
    BuildCamera();
    BuildPlayArea();
    // Built before the theme setting and the controllers because they take their handles from it.
    const GamePlayScreenUi ui = GamePlayScreenUi::Build();
    // The background is created while the argument is evaluated, so it exists before the theme
    // setting that refers to it.
    BuildThemeSetting(ui, BuildBackground());
    // Parts are given their scene references while the root is off; switching it on sets the
    // level up, with the drawing first so that the tutorial guide is there.
    engine::GameObject* root = engine::CreateGameObject(GameConstants::GamePlayScreen);
    root->SetActive(false);
    WireDrawing(*root->AddComponent<DrawLineRenderer>(), ui);
    WireScreen(*root->AddComponent<GamePlayScreenManager>(), ui);
    // Added while the root is still off, so it becomes active together with the drawing and the
    // controller.
    root->AddComponent<LevelKeys>();
    root->SetActive(true);
}

}  // namespace huefall
