/*
 * Checks the portrait widget through its tint, its animator's speed and its children as time is
 * played. Show puts a portrait under the widget, and TurnBlack, Toggle and FadeIn act on that
 * portrait, so Show comes first in all tests but the one for an empty widget.
 */
#include <gtest/gtest.h>

#include "base/Math.h"
#include "engine/Animator.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "farm/look/SheepSprite.h"
#include "farm/look/SheepTemplates.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

class SheepSpriteTest : public EngineFixture {
protected:
    SheepSpriteTest() {
        Resources::setRoot(OVANDREL_RESOURCES);
        SheepTemplates::add();
    }
    ~SheepSpriteTest() override { Templates::clear(); }

    // Reads the first sprite of the portrait and throws when there is none, so it needs a Show
    // before it.
    Color shown() const { return widget.portraitSprites().at(0)->color(); }
    float animatorSpeed() const { return widget.portrait()->getComponentInChildren<Animator>(true)->speed; }

    // Must stay declared before the widget, which is added to it during initialisation.
    GameObject& object = GameObject::create("portraitWidget");
    SheepSprite& widget = object.addComponent<SheepSprite>();
};

TEST_F(SheepSpriteTest, ShowingAgainLeavesOnePortraitScaledIntoTheWidget) {
    widget.Show("AA01001", false);
    widget.Show("AB01001L", false);
    // The replaced portrait is given a frame to go before the children are counted.
    frame();
    ASSERT_EQ(object.transform().childCount(), 1u);
    EXPECT_EQ(widget.portrait(), &object.transform().child(0).gameObject());
    EXPECT_EQ(widget.portraitSprites().at(0)->spriteName(), "Art/Sheep/Portraits/AB01001L.svg");
    const Vec3 scale = widget.portrait()->transform().localScale();
    // The scale makes up for the sprite's size: one 128 wide would need a scale of 2 to show at
    // 256.
    EXPECT_NEAR(scale.x * widget.portraitSprites().at(0)->size().x, 256.0f, 0.01f)
        << "at the widget's own scale a portrait shows as large as it is drawn";
}

TEST_F(SheepSpriteTest, ASilhouetteHidesAtOnceAndFadesBackInBlack) {
    widget.Show("AC05001", false);
    widget.TurnBlack();
    EXPECT_EQ(animatorSpeed(), 0.0f);
    // With true as its second argument the change is immediate: no time passes before the check.
    // With false, below, it is part way at 0.15 seconds and done by 0.4.
    widget.Toggle(false, true);
    EXPECT_EQ(shown(), kBlack.withAlpha(0));
    widget.Toggle(true, false);
    play(0.15);
    EXPECT_GT(shown().a, 0.2f);
    EXPECT_LT(shown().a, 0.8f);
    play(0.25);
    EXPECT_EQ(shown(), kBlack);
}

TEST_F(SheepSpriteTest, ARevealGoesFromBlackToItsColoursAndThenMoves) {
    widget.Show("AG05001", true);
    widget.FadeIn();
    EXPECT_EQ(shown(), kBlack);
    EXPECT_EQ(animatorSpeed(), 0.0f);
    play(0.4);
    EXPECT_GT(shown().r, 0.3f);
    EXPECT_LT(shown().r, 0.7f);
    // The animator stays stopped while the colours return, and runs again only once they are full.
    EXPECT_EQ(animatorSpeed(), 0.0f);
    play(0.5);
    EXPECT_EQ(shown(), kWhite);
    EXPECT_EQ(animatorSpeed(), 1.0f);
}

TEST_F(SheepSpriteTest, ARevealAskedWhileThePanelOpensPlaysOnceTheWidgetShows) {
    object.setActive(false);
    widget.Show("AG05001", true);
    widget.FadeIn();
    EXPECT_EQ(shown(), kBlack);
    // Longer than the whole reveal, which is over within 0.9 seconds, so a reveal that ran while
    // hidden would have ended by now.
    play(1);
    object.setActive(true);
    EXPECT_EQ(shown(), kBlack) << "the reveal waits for the widget";
    play(0.4);
    EXPECT_GT(shown().r, 0.3f);
    play(0.5);
    EXPECT_EQ(shown(), kWhite);
    EXPECT_EQ(animatorSpeed(), 1.0f);
}

TEST_F(SheepSpriteTest, WithoutAPortraitNothingHappens) {
    widget.Toggle(true, false);
    widget.FadeIn();
    widget.TurnBlack();
    play(0.5);
    EXPECT_EQ(widget.portrait(), nullptr);
    // TurnBlack on an empty widget leaves no tint behind.
    EXPECT_EQ(widget.colour(), kWhite);
}

TEST_F(SheepSpriteTest, HidingTheWidgetDropsThePortraitOnlyWhenAsked) {
    widget.Show("AA01001", false);
    object.setActive(false);
    object.setActive(true);
    EXPECT_NE(widget.portrait(), nullptr);
    // The second argument is what makes hiding drop the portrait; the same steps after false,
    // above, kept it.
    widget.Show("AA01001", true);
    object.setActive(false);
    frame();
    EXPECT_EQ(widget.portrait(), nullptr);
    EXPECT_EQ(object.transform().childCount(), 0u);
}

}  // namespace
}  // namespace ovandrel
