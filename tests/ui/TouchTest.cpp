/*
 * Checks which object a touch reaches and how a button answers it. Tests build boxes with the
 * fixture's box(), press, move and release through the shared TouchRouter, and compare the events
 * that each TouchLog wrote down. Points are in interface units from the screen's centre, and
 * screen() turns them into the router's points from the bottom left. Some tests set a farm object
 * outside the interface to receive what no widget takes; the fixture's destructor clears that
 * setting, because the router outlives the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "UiFixture.h"
#include "ui/Blocker.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace ovandrel {
namespace {

using Events = std::vector<std::string>;

class TouchTest : public UiFixture {};

TEST_F(TouchTest, APressGoesToTheTopmostAreaThatIsShownAndEnabled) {
    // All three boxes cover the tapped point (10, 10), so the stacking order and the state of each
    // one decide, not its position.
    TouchLog& under = box("under", root.transform(), {0, 0}, {200, 200});
    TouchLog& over = box("over", root.transform(), {50, 0}, {200, 200});
    TouchLog& child = box("child", under.transform(), {0, 0}, {100, 100});
    const struct {
        const char* change;
        std::function<void()> apply;
        TouchLog* expected;
    } steps[] = {
        {"the later sibling lies on top", [] {}, &over},
        {"a hidden object takes nothing", [&] { over.gameObject().setActive(false); }, &child},
        {"children lie above their parent", [] {}, &child},
        {"a disabled area lets touches through",
         [&] { child.gameObject().getComponent<TouchArea>()->setEnabled(false); }, &under},
    };
    // The steps build on each other: what one hides or disables stays so for the next. Their order
    // therefore matters, and the logs are cleared before each tap.
    for (const auto& step : steps) {
        step.apply();
        for (TouchLog* each : {&under, &over, &child}) each->events.clear();
        tap({10, 10});
        for (TouchLog* each : {&under, &over, &child}) {
            EXPECT_EQ(each->events, (each == step.expected ? Events{"press", "release"} : Events{}))
                << step.change << ": " << each->gameObject().name();
        }
    }
}

TEST_F(TouchTest, WhatNoWidgetTakesFallsThroughInScreenPoints) {
    GameObject& farm = GameObject::create("farm");
    TouchLog& background = farm.addComponent<TouchLog>();
    TouchRouter::shared().setFallThrough(&farm);
    TouchLog& button = box("button", root.transform(), {0, 300}, {200, 100});

    auto& router = TouchRouter::shared();
    router.press(screen({0, 0}));
    router.moveTo(screen({30, -10}));
    // The press was at the centre, (360, 640), so the finger is now at (390, 630).
    EXPECT_EQ(router.touchPosition(), Vec2(360 + 30, 640 - 10));  // from the bottom left, y up
    router.release();
    EXPECT_EQ(background.events, (Events{"press", "drag", "release"}));
    // The drag arrives as steps whose sum is the way from the press to the finger.
    EXPECT_EQ(background.dragged, Vec2(30, -10));

    background.events.clear();
    // A widget that takes the touch keeps it from the farm altogether.
    tap({0, 300});
    EXPECT_EQ(button.events, (Events{"press", "release"}));
    EXPECT_TRUE(background.events.empty());
}

TEST_F(TouchTest, TheReleaseGoesWhereThePressWentWhereverTheFingerEnds) {
    TouchLog& first = box("first", root.transform(), {-200, 0}, {150, 150});
    TouchLog& second = box("second", root.transform(), {200, 0}, {150, 150});
    auto& router = TouchRouter::shared();
    router.press(screen({-200, 0}));
    // The finger is now over the second box, but the press has already bound the touch to the
    // first.
    router.moveTo(screen({200, 0}));
    router.release();
    EXPECT_EQ(first.events, (Events{"press", "drag", "release"}));
    EXPECT_TRUE(second.events.empty());
}

TEST_F(TouchTest, AnOpenPanelKeepsTouchesFromWhatLiesBeneathIt) {
    GameObject& farm = GameObject::create("farm");
    TouchLog& background = farm.addComponent<TouchLog>();
    TouchRouter::shared().setFallThrough(&farm);
    TouchLog& hud = box("hud", root.transform(), {0, -500}, {200, 100});
    GameObject& panel = GameObject::create("panel", root.transform());
    // The blocker takes touches across the panel, even at (-300, 0) where no box lies. The close
    // button still gets its tap, because a child lies above its parent.
    panel.addComponent<Blocker>();
    TouchLog& close = box("close", panel.transform(), {300, 600}, {100, 100});

    tap({0, -500});
    tap({-300, 0});
    EXPECT_TRUE(hud.events.empty());
    EXPECT_TRUE(background.events.empty());
    tap({300, 600});
    EXPECT_EQ(close.events, (Events{"press", "release"}));

    panel.setActive(false);
    tap({0, -500});
    EXPECT_EQ(hud.events, (Events{"press", "release"}));
}

TEST_F(TouchTest, ClippedContentTakesTouchesOnlyInsideTheRegion) {
    GameObject& list = GameObject::create("list", root.transform());
    // The region runs from y -100 to 100 and the row from 50 to 250. A tap at 80 lies in both, one
    // at 200 in the row alone.
    list.addComponent<Panel>().setClipping(Rect::around(Vec2(0), {400, 200}));
    TouchLog& row = box("row", list.transform(), {0, 150}, {400, 200});  // half inside
    tap({0, 200});                                                       // the part outside the region
    EXPECT_TRUE(row.events.empty());
    tap({0, 80});
    EXPECT_EQ(row.events, (Events{"press", "release"}));
}

TEST_F(TouchTest, SmallTargetsStillGetAFingerSizedArea) {
    TouchLog& icon = box("icon", root.transform(), {0, 0}, {40, 40});
    // The icon reaches 20 units from its centre, yet a tap 45 away on both axes counts. That
    // corner is about 64 units off, farther than the miss at (50, 0), so the enlarged area is not
    // a circle.
    tap({45, 45});
    EXPECT_EQ(icon.events, (Events{"press", "release"}));
    tap({50, 0});
    // Still the two events of the first tap, so the second one missed.
    EXPECT_EQ(icon.events.size(), 2u);
}

TEST_F(TouchTest, TheShownItemsTellWhatCanBeTappedAndWhatIsCovered) {
    box("hud", root.transform(), {0, 400}, {200, 100});
    GameObject& panel = GameObject::create("panel", root.transform());
    panel.addComponent<Blocker>();
    TouchLog& sell = box("sell", panel.transform(), {0, -400}, {200, 100});
    Label& caption = GameObject::create("caption", sell.transform()).addComponent<Label>();
    caption.setText("[FFFFFF]Sell[-]");
    const auto items = UiRoot::shownItems();
    const auto find = [&](const std::string& name) {
        return std::find_if(items.begin(), items.end(), [&](auto& item) { return item.object->name() == name; });
    };
    // The iterator is used right after this, and reading through end() is undefined, so the test
    // has to stop if the caption is absent.
    ASSERT_NE(find("caption"), items.end());
    EXPECT_EQ(find("caption")->text, "Sell");
    EXPECT_TRUE(find("caption")->takesTouches) << "a tap on the caption reaches its button";
    // The box is reported in screen points: its centre (0, -400) becomes (360, 240).
    EXPECT_EQ(find("sell")->box, Rect::around(screen({0, -400}), {200, 100}));
    ASSERT_NE(find("hud"), items.end());
    EXPECT_FALSE(find("hud")->takesTouches) << "the panel's blocker covers it";
}

// Puts a button on a logged box and counts its clicks. Members are made in the order they are
// declared, so log must come before button and sprite, which are taken from its object.
class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        button.clicked.connect([this] { ++clicks; });
    }

    TouchLog& log = box("sell", root.transform(), {0, 0}, {200, 100});
    Button& button = log.gameObject().addComponent<Button>();
    UiSprite& sprite = *log.gameObject().getComponent<UiSprite>();
    int clicks = 0;
};

TEST_F(ButtonTest, ATapTintsItGreyWhilePressedThenClicks) {
    TouchRouter::shared().press(screen({0, 0}));
    EXPECT_EQ(sprite.color(), Button::kPressedTint);
    EXPECT_EQ(clicks, 0);
    TouchRouter::shared().release();
    EXPECT_EQ(sprite.color(), kWhite);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.clickSound(), "Click");
}

TEST_F(ButtonTest, APanelMayRecolourItsButton) {
    sprite.setColor(Color::rgb(0xFFC93C));
    TouchRouter::shared().press(screen({0, 0}));
    // The tint is multiplied with the sprite's own colour and does not replace it, so the release
    // can bring back the exact colour the panel chose.
    EXPECT_EQ(sprite.color(), Color::rgb(0xFFC93C) * Button::kPressedTint);
    TouchRouter::shared().release();
    EXPECT_EQ(sprite.color(), Color::rgb(0xFFC93C));
}

TEST_F(ButtonTest, AFingerThatWandersOffToDragIsNoTap) {
    auto& router = TouchRouter::shared();
    router.press(screen({0, 0}));
    router.moveTo(screen({10, 0}));
    // The finger ends at (10, 30), still on the 200 by 100 button. The click is lost through the
    // way travelled, not through leaving the button, and the tint goes before the release.
    router.moveTo(screen({10, 30}));  // 40 units in all
    EXPECT_EQ(sprite.color(), kWhite);
    router.release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ADisabledButtonLooksSoAndLetsTouchesThrough) {
    GameObject& farm = GameObject::create("farm");
    TouchLog& background = farm.addComponent<TouchLog>();
    TouchRouter::shared().setFallThrough(&farm);
    button.setInteractable(false);
    EXPECT_EQ(sprite.color(), Button::kDisabledTint);
    // The disabled button lies under the finger, but the touch passes it and reaches the farm.
    tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(background.events, (Events{"press", "release"}));
    button.setInteractable(true);
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sprite.color(), kWhite);
}

}  // namespace
}  // namespace ovandrel
