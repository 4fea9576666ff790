// The templates carry what the level's behaviours rely on.
#include <gtest/gtest.h>

#include "data/BallPresetMerge.h"
#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "flow/GameObjectPropertiesManager.h"
#include "flow/ThemeSetting.h"
#include "level/Ball.h"
#include "level/Bucket.h"
#include "level/LineCollision.h"
#include "level/PlayFeel.h"
#include "scenes/BallTemplates.h"
#include "scenes/BucketTemplates.h"
#include "scenes/LineTemplate.h"
#include "support/LevelFixture.h"

namespace huefall::test {
namespace {

// One string serves for both the name and the tag, because a ball must carry the same text in
// both. The basic colour is the odd one: its text is "Spawnee", not the colour's name.
struct BallCase {
    Colour colour;
    const char* nameAndTag;
};

class BallTemplateTest : public ::testing::TestWithParam<BallCase> {};

// Runs once for each colour in the list below and checks a fresh copy of the template, so a colour
// whose template lacks a component fails under its own case.
TEST_P(BallTemplateTest, ABallIsNamedAndTaggedAfterItsColourOnTheBallLayer) {
    engine::EngineHarness h;
    engine::GameObject* ball = engine::Instantiate(BallTemplate(GetParam().colour), engine::Vector3{0, 0, 0});
    EXPECT_EQ(ball->name, GetParam().nameAndTag);
    EXPECT_EQ(ball->tag, GetParam().nameAndTag);
    EXPECT_EQ(ball->layer, GameConstants::BallLayer);
    ASSERT_NE(ball->GetComponent<Ball>(), nullptr);
    EXPECT_EQ(ball->GetComponent<Ball>()->ballImage.size(), 9u);
    // The ASSERT checks stand before the lines that follow the same pointer, so a missing
    // component ends the case with a message and not with a crash.
    ASSERT_NE(ball->GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_EQ(ball->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
    ASSERT_EQ(ball->GetComponents<engine::CircleCollider2D>().size(), 1u) << "one collider, so a bucket hears a ball once";
    EXPECT_FLOAT_EQ(ball->GetComponent<engine::CircleCollider2D>()->radius(), PlayFeel::kBallRadius);
}

INSTANTIATE_TEST_SUITE_P(Colours, BallTemplateTest,
                         ::testing::Values(BallCase{Colour::Basic, "Spawnee"}, BallCase{Colour::Red, "Red"},
                                           BallCase{Colour::Yellow, "Yellow"}, BallCase{Colour::Green, "Green"},
                                           BallCase{Colour::Blue, "Blue"}, BallCase{Colour::Magenta, "Magenta"},
                                           BallCase{Colour::Cyan, "Cyan"}, BallCase{Colour::Black, "Black"},
                                           BallCase{Colour::Orange, "Orange"}));

TEST(BucketTemplateTest, EveryBucketHasTheChildrenAndTagsItsBehaviourUses) {
    engine::EngineHarness h;
    // Position i here is the ball name that template i accepts, so this list has to follow the
    // order of BucketTemplates. It isn't the order of the ball cases above: Blue comes third here
    // and Yellow fifth.
    const char* accepts[] = {"Spawnee", "Red", "Blue", "Green", "Yellow", "Magenta", "Cyan", "Black", "Orange"};
    for (auto theme : {GameEnums::ThemeType::Basic, GameEnums::ThemeType::Space, GameEnums::ThemeType::Beach}) {
        const auto list = BucketTemplates(theme);
        // The size is asserted first because the loop uses the same index for the accepts array,
        // which has nine entries.
        ASSERT_EQ(list.size(), 9u);
        for (size_t i = 0; i < list.size(); ++i) {
            engine::GameObject* root = engine::Instantiate(list[i], engine::Vector3{0, 0, 0});
            const Bucket* bucket = root->GetComponent<Bucket>();
            ASSERT_NE(bucket, nullptr) << list[i].name;
            EXPECT_EQ(bucket->filterObjectName, accepts[i]) << list[i].name;
            // The root starts with the hidden tag, while its child at index 3 carries the ordinary
            // bucket tag. Code that searches by tag therefore finds different objects for the two.
            EXPECT_EQ(root->tag, GameConstants::HiddenBucketTag);
            EXPECT_TRUE(root->GetComponent<engine::BoxCollider2D>()->isTrigger());
            EXPECT_NE(bucket->FilledEffect()->GetComponent<engine::Animator>(), nullptr);
            EXPECT_NE(bucket->FillMeBubble()->GetComponent<engine::Animator>(), nullptr);
            // The bubble's text is reached by position, as its first child. Putting another child
            // in front of it in the template would break this.
            EXPECT_NE(bucket->FillMeBubble()->GetChild(0)->GetComponent<engine::TextMesh>(), nullptr);
            EXPECT_EQ(root->GetChild(3)->tag, GameConstants::BucketTag);
            // Children are addressed by index: 1 holds the text that remainingVantor refers to and
            // 3 is the tagged bucket object. Comparing pointers shows that the reference leads
            // into this copy and not to the template or to another bucket.
            EXPECT_EQ(bucket->remainingVantor.Get(), root->GetChild(1)->GetComponent<engine::TextMesh>());
            engine::Destroy(root);
        }
        // A frame runs between two themes, after all nine buckets of the last one have been handed
        // to Destroy.
        h.Step();
    }
}

TEST(LineTemplateTest, ALineStartsWithTwoPositionsAndNoticesStillObjects) {
    engine::EngineHarness h;
    engine::GameObject* line = engine::Instantiate(LineTemplate(), engine::Vector3{0, 0, 0});
    EXPECT_EQ(line->tag, GameConstants::LineDrawTag);
    // The template begins with two positions, so the renderer has a first and a last point before
    // anything has been drawn.
    EXPECT_EQ(line->GetComponent<engine::LineRenderer>()->positionCount(), 2);
    EXPECT_NE(line->GetComponent<LineCollision>(), nullptr);
    auto* edge = line->GetComponent<engine::EdgeCollider2D>();
    ASSERT_NE(edge, nullptr);
    EXPECT_FALSE(edge->isTrigger());
    // The edge is solid, not a trigger, and is also asked to report overlaps with bodies that
    // aren't dynamic. LineCollision on the same object can hear of those only while this stays
    // switched on.
    EXPECT_TRUE(edge->reportNonDynamicOverlaps());
}

TEST(ThemeTest, TheLevelScreensPicturesFollowThePlayersTheme) {
    LevelHarness level;
    // The theme is set before Open, because the pictures are expected to be right as soon as the
    // screen is open, with no later call to change them.
    level.Player().CurrentActiveTheme = GameEnums::ThemeType::Space;
    GamePlayScreenManager& screen = level.Open(0, 7);
    EXPECT_EQ(ThemeSetting::Instance()->AppliedTheme(), GameEnums::ThemeType::Space);
    EXPECT_EQ(screen.topMenuIconBar->GetComponent<engine::Image>()->sprite, "topbar_space");
    EXPECT_EQ(screen.resources.currentTheme, GameEnums::ThemeType::Space);
}

// Only Beach has an entry. Asking for Space must leave the picture alone, and asking for Beach
// afterwards does change it, which proves that the first call did nothing for want of an entry and
// not because the image was wired wrongly.
TEST(ThemeTest, AThemeWithoutAnEntryChangesNothing) {
    engine::EngineHarness h;
    auto* theme = engine::CreateGameObject("ThemeSetting")->AddComponent<ThemeSetting>();
    auto* image = engine::CreateGameObject("Picture")->AddComponent<engine::Image>();
    image->sprite = "before";
    theme->buttonImage = {image};
    theme->startScreentheme = {{GameEnums::ThemeType::Beach, {"beach"}}};
    theme->ReplacImage(GameEnums::ThemeType::Space);
    EXPECT_EQ(image->sprite, "before");
    theme->ReplacImage(GameEnums::ThemeType::Beach);
    EXPECT_EQ(image->sprite, "beach");
}

TEST(PresetMergeTest, ThePropertiesManagerMergesTheGameManagersPresets) {
    engine::EngineHarness h;
    auto* manager = engine::CreateGameObject("GameManager")->AddComponent<GameManager>();
    auto* merger = engine::CreateGameObject("Presets")->AddComponent<GameObjectPropertiesManager>();
    auto catalogue = Catalogue();
    LevelAt(*catalogue, 0, 0).ItemsList->Spawnee->push_back(Spawn(Colour::Red, 0, 4));
    // A new GameManager holds no presets, so the merge reports false. The same catalogue is used
    // again below, once the presets exist.
    EXPECT_FALSE(merger->SetItemsDefaultGameData(*catalogue)) << "no presets yet";
    manager->GamePropertiesInstance = std::make_shared<GameObjectProperties>();
    manager->GamePropertiesInstance->BasicBall = PropertyBag{{"bouncinessBasic", "3"}};
    EXPECT_TRUE(merger->SetItemsDefaultGameData(*catalogue));
    // The preset sits in BasicBall, yet it is expected on a red ball in the Spawnee list. The item
    // is read from the same catalogue object that was passed in, so the merge must write into it
    // and not into a copy.
    EXPECT_TRUE(LevelAt(*catalogue, 0, 0).ItemsList->Spawnee->front()->SpawnItemProperties.Contains("bouncinessBasic"));
    EXPECT_EQ(GameObjectPropertiesManager::Instance(), merger);
}

}  // namespace
}  // namespace huefall::test
