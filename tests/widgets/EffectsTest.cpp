/*
 * Checks small visual effects on sprites: fades, slides, scaling, frame animation, blinking. Each
 * test puts a component or helper on a fresh sprite, lets engine time pass, and compares alpha,
 * scale, position or sprite name with values worked out from the effect's speed. A speed is a rate
 * per second, so a fade of speed 2 takes half a second. Several effects start when their object is
 * shown, so the tests hide and show it again after setting the fields.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "base/Random.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "widgets/AnimatedSprite.h"
#include "widgets/BounceIn.h"
#include "widgets/FadeIn.h"
#include "widgets/FadeInOut.h"
#include "widgets/RandomBlink.h"
#include "widgets/ScaleTweener.h"
#include "widgets/SlideIn.h"
#include "widgets/TweenSize.h"
#include "widgets/WidgeoUtil.h"
#include "widgets/WidgetServices.h"

namespace ovandrel {
namespace {

class EffectsTest : public WidgetFixture {
protected:
    UiSprite& sprite(const std::string& name, Vec2 at = Vec2(0)) {
        GameObject& object = child(name, root.transform());
        object.transform().setLocalPosition({at, 0});
        return object.addComponent<UiSprite>();
    }
};

TEST_F(EffectsTest, AFadingBarTurnedRoundHalfWayGoesBackFromWhereItWas) {
    UiSprite& bar = sprite("bar", {0, -500});
    FadeInOut& fade = bar.gameObject().addComponent<FadeInOut>();
    fade.fadeInSpeed = 2;
    fade.flyInSpeed = 2;
    // An offset from the bar's own place, not a position: the bar rests at -500 and is hidden at
    // -500 - 200 = -700.
    fade.flyInOrigin = {0, -200, 0};
    fade.Show();
    play(0.25);
    // 0.25 s at speed 2 is half way, so alpha is 0.5 and y is -500 - 100 = -600.
    EXPECT_NEAR(bar.alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(bar.transform().localPosition().y, -600, 4);
    fade.Hide();
    frame();
    // One frame back takes 2/60 off the 0.5 already reached; a restart from full alpha would show
    // close to 0.97.
    EXPECT_NEAR(bar.alpha(), 0.5f - 2.0f / 60, 0.02f);
    play(0.3);
    EXPECT_EQ(bar.alpha(), 0);
    EXPECT_EQ(bar.transform().localPosition().y, -700);
    EXPECT_FALSE(fade.enabled());  // at rest until told again
}

TEST_F(EffectsTest, DismissingSendsOutEveryShownPanelOfItsKindAndNoOther) {
    std::vector<GameObject*> panels;
    for (int i = 0; i < 4; ++i) {
        UiSprite& panel = sprite("panel" + std::to_string(i));
        FadeIn& in = panel.gameObject().addComponent<FadeIn>();
        in.flyInOrigin = {0, 300, 0};
        panels.push_back(&panel.gameObject());
    }
    UiSprite& slider = sprite("slider");
    slider.gameObject().addComponent<SlideIn>().flyInOrigin = {300, 0, 0};
    // Hidden before the dismissal, so it must not be marked to leave when it is shown later.
    panels[3]->setActive(false);
    play(0.5);
    EXPECT_EQ(panels[0]->getComponent<UiSprite>()->alpha(), 1);
    EXPECT_EQ(panels[0]->transform().localPosition(), Vec3(0));

    FadeIn::Dismiss();
    play(0.5);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(panels[static_cast<std::size_t>(i)]->activeSelf()) << i;
    // SlideIn is another kind of panel, so dismissing FadeIn leaves it in place and opaque.
    EXPECT_TRUE(slider.gameObject().activeSelf());
    EXPECT_EQ(slider.alpha(), 1);
    panels[3]->setActive(true);  // the one that was hidden comes in as usual
    play(0.5);
    EXPECT_TRUE(panels[3]->activeSelf());
}

TEST_F(EffectsTest, ScalesAndFramesFollowTheirSpeeds) {
    UiSprite& grow = sprite("grow");
    ScaleTweener& tweener = grow.gameObject().addComponent<ScaleTweener>();
    tweener.start = Vec3(0.5f);
    tweener.end = Vec3(2);
    tweener.speed = 2;
    // The component was added before its fields were set; hiding and showing the object starts it
    // again with the new values.
    grow.gameObject().setActive(false);
    grow.gameObject().setActive(true);
    play(0.5);
    EXPECT_EQ(grow.transform().localScale(), Vec3(2));
    // Well past the end, the scale holds at its final value and neither overshoots nor repeats.
    play(1);
    EXPECT_EQ(grow.transform().localScale(), Vec3(2));

    UiSprite& spark = sprite("spark");
    AnimatedSprite& frames = spark.gameObject().addComponent<AnimatedSprite>();
    frames.start = 1;
    frames.end = 3;
    frames.speed = 10;
    frames.prefix = "Art/UI/spark";
    frames.setSprite(spark);
    spark.gameObject().setActive(false);
    spark.gameObject().setActive(true);
    std::vector<std::string> names{spark.spriteName()};
    // Ten frames a second gives one every 0.1 s. The sequence runs 1, 2, 3 and back 2, 1, with
    // neither end shown twice in a row.
    for (int step = 0; step < 5; ++step) {
        play(0.1);
        names.push_back(spark.spriteName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Art/UI/spark1", "Art/UI/spark2", "Art/UI/spark3", "Art/UI/spark2",
                                               "Art/UI/spark1", "Art/UI/spark2"}));
}

TEST_F(EffectsTest, ABounceFollowsItsCurveAndAPulseRepeats) {
    UiSprite& badge = sprite("badge");
    BounceIn& bounce = badge.gameObject().addComponent<BounceIn>();
    bounce.BounceCurve = Curve({{0, 0}, {0.7f, 1.2f}, {1, 1}});
    bounce.BounceInSpeed = 2;
    badge.gameObject().setActive(false);
    badge.gameObject().setActive(true);
    // At speed 2, 0.35 s is 0.7 along the curve, its peak of 1.2.
    play(0.35);
    EXPECT_NEAR(badge.transform().localScale().x, 1.2f, 0.05f);
    // 0.85 s in all is past the curve's end, so the scale rests at exactly 1.
    play(0.5);
    EXPECT_EQ(badge.transform().localScale(), Vec3(1));
    EXPECT_EQ(badge.alpha(), 1);

    UiSprite& heart = sprite("heart");
    TweenSize& pulse = heart.gameObject().addComponent<TweenSize>();
    pulse.curve = Curve({{0, 1}, {0.5f, 1.5f}, {1, 1}});
    pulse.baseSize = 2;
    play(0.5);
    // The curve gives 1.5 at half a second, times the base size 2 makes 3. One whole second later
    // the pulse is at the same point again.
    EXPECT_NEAR(heart.transform().localScale().x, 3, 0.1f);
    play(1);
    EXPECT_NEAR(heart.transform().localScale().x, 3, 0.1f);
}

TEST_F(EffectsTest, ABlinkTakesItsTimeAndEndsUnseen) {
    UiSprite& arrow = sprite("arrow");
    frame();
    // Speed 4 makes each half 0.25 s, or 15 frames, and a whole blink 30; two blinks are asked
    // for.
    WidgeoUtil::Blink(arrow, 4, 2);
    std::vector<int> peaks;
    int lastVisible = 0;
    for (int at = 0; at < 120; ++at) {
        if (arrow.alpha() == 1) peaks.push_back(at);
        if (arrow.alpha() > 0) lastVisible = at;
        frame();
    }
    // Each half a quarter of a second, at 60 frames a second, from the frame it was asked for.
    EXPECT_EQ(peaks, (std::vector<int>{14, 44}));
    EXPECT_EQ(lastVisible, 58);
    EXPECT_EQ(arrow.alpha(), 0);

    WidgeoUtil::FadeIn(arrow, 2);
    play(0.5);
    EXPECT_EQ(arrow.alpha(), 1);
    // No blinks leaves a visible sprite visible, where a finished blink would have ended unseen.
    WidgeoUtil::Blink(arrow, 4, 0);
    play(0.5);
    EXPECT_EQ(arrow.alpha(), 1);
}

TEST_F(EffectsTest, AFaceBlinksAfterAWaitOfFiveToTenSeconds) {
    Random dice(1);
    // The scripted 0.5 is the middle of 5 to 10 s, so the blink is due at 7.5 s: not yet at 7.4,
    // done at 7.6.
    dice.script({0.5f});
    WidgetServices::useRandom(dice);
    auto controller = std::make_shared<AnimatorController>();
    // The controller has the trigger but no transition to use it up, so it can still be read once
    // set.
    controller->parameters.push_back({"blink", AnimatorParameter::Type::trigger});
    GameObject& face = child("face", root.transform());
    Animator& animator = face.addComponent<Animator>(controller);
    face.addComponent<RandomBlink>().setAnimator(animator);
    play(7.4);
    EXPECT_FALSE(animator.getBool("blink"));
    play(0.2);
    EXPECT_TRUE(animator.getBool("blink"));
    // The dice are local to this test, so the shared services must let go of them before it ends.
    WidgetServices::clear();
}

}  // namespace
}  // namespace ovandrel
