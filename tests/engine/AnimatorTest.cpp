/*
 * Drives an Animator frame by frame and checks which clip it takes, when that clip starts and what
 * it writes to group alpha, position, scale or sprite colour. A test sets a trigger, integer or
 * bool, steps the harness and reads the result. The expected values count sixty frames to the
 * second, so 30 frames are half of a one-second clip. Game time drives the clips unless an
 * animator is switched to unscaled time.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {

// Gives each test a panel with a one-second fade in on "Open" and a half-second fade out on
// "Close". The harness h and the Add helpers come from UiTestScene.
class Animators : public ::testing::Test, public UiTestScene {
protected:
    void SetUp() override {
        panel = AddImage(AddCanvas("Canvas"), "Panel", {0, 0}, {300, 300});
        group = panel->gameObject().AddComponent<CanvasGroup>();
        group->alpha = 0;
        animator = panel->gameObject().AddComponent<Animator>();
        animator->AddClip(AnimatorCondition::Trigger("Open"), AnimationClip::Fade("FadeIn", 0, 1, 1.0f));
        animator->AddClip(AnimatorCondition::Trigger("Close"), AnimationClip::Fade("FadeOut", 1, 0, 0.5f));
        // Runs one frame before a trigger is set, so the tests do not begin in the panel's first
        // frame.
        h.Step();
    }
    Image* panel = nullptr;
    CanvasGroup* group = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Animators, ATriggerStartsAFadeWhoseAlphaIsHalfWayAfterHalfTheDuration) {
    animator->SetTrigger("Open");
    // The clip is taken inside SetTrigger, before another frame has run.
    EXPECT_EQ(animator->currentClipName(), "FadeIn");
    EXPECT_FALSE(animator->IsTriggerSet("Open")) << "taking the clip uses the trigger up";
    EXPECT_FLOAT_EQ(group->alpha, 0);
    h.Step(30);
    EXPECT_FLOAT_EQ(animator->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_TRUE(animator->isPlaying());
    h.Step(30);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FALSE(animator->isPlaying());
    h.Step(10);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "a finished clip holds its last pose";
}

// Sets a trigger from its Update in the first frame it runs.
class Opener : public Behaviour {
public:
    Handle<Animator> target;
    void Update() override {
        if (target) target->SetTrigger("Open");
        // Letting go of the target makes this a single shot. Otherwise the trigger would be set
        // again in every frame.
        target.Reset();
    }
};

TEST(Animator, AClipEnteredDuringAFrameStartsAtZeroWhicheverUpdatesFirst) {
    for (bool openerFirst : {true, false}) {
        SCOPED_TRACE(openerFirst ? "opener updated first" : "animator updated first");
        EngineHarness h;
        GameObject* o = CreateGameObject("Panel");
        // Both components sit on one object, and the order of adding them is what sets which one
        // updates first.
        Opener* opener = openerFirst ? o->AddComponent<Opener>() : nullptr;
        auto* animator = o->AddComponent<Animator>();
        if (!opener) opener = o->AddComponent<Opener>();
        animator->AddClip(AnimatorCondition::Trigger("Open"), AnimationClip::Fade("FadeIn", 0, 1, 1.0f));
        opener->target = animator;
        h.Step();
        // The clip was entered during this very frame, so none of the frame's time may count.
        // Otherwise alpha would depend on the update order.
        EXPECT_FLOAT_EQ(animator->alpha(), 0);
        h.Step(15);
        // 15 frames are 0.25 s of a one-second fade, in both orders.
        EXPECT_FLOAT_EQ(animator->alpha(), 0.25f);
    }
}

TEST_F(Animators, GameTimeDrivesClipsUnlessTheyRunOnRealTime) {
    Time::SetTimeScale(0);
    animator->SetTrigger("Close");
    h.Step(15);
    // SetUp left alpha at 0, so the 1 is the first pose of the fade out: the clip was entered, but
    // its time stands still.
    EXPECT_FLOAT_EQ(group->alpha, 1) << "stopped with the game";
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    h.Step(15);
    // 15 frames are 0.25 s, half of the 0.5 s fade, although the time scale is still 0.
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(Animators, ADisabledAnimatorKeepsATriggerForWhenItRunsAgainAndResetTriggerDropsIt) {
    animator->SetEnabled(false);
    animator->SetTrigger("Open");
    h.Step(5);
    // A disabled animator takes no clip, but it remembers the trigger and uses it in the first
    // frame after it is enabled.
    EXPECT_EQ(animator->currentClipName(), "");
    EXPECT_TRUE(animator->IsTriggerSet("Open"));
    animator->SetEnabled(true);
    h.Step();
    EXPECT_EQ(animator->currentClipName(), "FadeIn");

    animator->SetTrigger("Nowhere");
    h.Step();
    EXPECT_TRUE(animator->IsTriggerSet("Nowhere")) << "no clip takes it";
    animator->ResetTrigger("Nowhere");
    EXPECT_FALSE(animator->IsTriggerSet("Nowhere"));
}

TEST_F(Animators, AnIntegerChoosesASlideFromWhereTheObjectRests) {
    animator->AddClip(AnimatorCondition::IntEquals("Step", 1), AnimationClip::Slide("SlideIn", {0, -200}, {0, 0}, 0.5f));
    animator->AddClip(AnimatorCondition::IntEquals("Step", 2), AnimationClip::Slide("SlideOut", {0, 0}, {300, 0}, 0.5f));
    auto& rect = panel->rectTransform();
    rect.anchoredPosition = {10, 20};
    animator->SetInteger("Step", 1);
    EXPECT_EQ(animator->GetInteger("Step"), 1);
    // Slide positions are offsets from where the panel rests: {10, 20} plus {0, -200} is {10,
    // -180}. The first pose is applied at once, without a frame in between.
    EXPECT_EQ(rect.anchoredPosition, (Vector2{10, -180}));
    h.Step(15);
    // 0.25 s of 0.5 s leaves half the offset: 20 - 100 = -80.
    EXPECT_EQ(rect.anchoredPosition, (Vector2{10, -80}));
    h.Step(15);
    EXPECT_EQ(rect.anchoredPosition, (Vector2{10, 20}));
    animator->SetInteger("Step", 2);
    h.Step(30);
    EXPECT_EQ(animator->currentClipName(), "SlideOut");
    // The second slide is measured from the same resting place, so it ends at 10 + 300 = 310.
    EXPECT_EQ(rect.anchoredPosition, (Vector2{310, 20}));
    animator->SetInteger("Step", 2);
    h.Step();
    EXPECT_EQ(rect.anchoredPosition, (Vector2{310, 20})) << "setting the same value again does not restart the clip";
}

TEST(Animator, PulseScalesAndBlinkFlashesAWorldSprite) {
    EngineHarness h;
    GameObject* hint = CreateGameObject("Hint");
    hint->transform().localScale = {2, 2, 1};
    auto* sprite = hint->AddComponent<SpriteRenderer>();
    auto* animator = hint->AddComponent<Animator>();
    animator->AddClip(AnimatorCondition::BoolEquals("Pulse", true), AnimationClip::Pulse("Pulse", 1.5f, 1.0f));
    animator->AddClip(AnimatorCondition::Trigger("Blink"), AnimationClip::Blink("Blink", 0.5f, 1.0f));
    animator->SetBool("Pulse", true);
    h.Step(30);
    // The pulse multiplies the object's own scale and peaks halfway through its period: 2 * 1.5 =
    // 3 after 30 of 60 frames.
    EXPECT_FLOAT_EQ(hint->transform().localScale.x, 3);
    h.Step(30);
    EXPECT_NEAR(hint->transform().localScale.x, 2, 1e-5);
    EXPECT_TRUE(animator->isPlaying()) << "a pulse loops";

    // The trigger takes over from the looping pulse although the "Pulse" bool is still true.
    animator->SetTrigger("Blink");
    // The checks at 10 and 20 frames, about 0.17 s and 0.33 s, fall on either side of a quarter
    // second, half of the 0.5 passed to Blink. The last one falls at 60 frames, the full second.
    h.Step(10);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    h.Step(10);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    h.Step(40);
    EXPECT_FLOAT_EQ(sprite->color.a, 1) << "a blink ends visible";
}

}  // namespace
