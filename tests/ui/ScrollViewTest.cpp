/*
 * Plays fingers, taps and a wheel on scroll views and checks how far their content went. A scroll
 * view moves the list's transform and shifts the panel's clip the opposite way, so the visible
 * region stays put while rows pass through it. Touches go through the shared router, and frame()
 * or play() lets time pass for the glide and the spring back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace ovandrel {
namespace {

constexpr float kRowHeight = 100;
constexpr int kRows = 20;

// Twenty rows in a list that shows four of them.
class ScrollViewTest : public UiFixture {
protected:
    // With the list at y 100 the region covers y -100 to 300, and row i is centred at 250 - 100 *
    // i before any scrolling. The clipping is set before the touch area, which takes its box from
    // the panel's region.
    ScrollViewTest() {
        list.transform().setLocalPosition({0, 100, 0});
        panel.setClipping(Rect::around(Vec2(0), {400, 4 * kRowHeight}));
        list.addComponent<TouchArea>().setBox(panel.region());
        for (int i = 0; i < kRows; ++i) {
            rows.push_back(&box("row", list.transform(), {0, 150 - i * kRowHeight}, {400, kRowHeight}));
            rows.back()->gameObject().getComponent<TouchArea>()->setCompact(true);
        }
        scroll.stoppedMoving.connect([this] { ++stops; });
    }

    // The clip moves down as the content moves up, so the sign is turned to make scrolling down
    // the list positive.
    float scrolled() const { return -panel.clipOffset().y; }

    // A finger that moves up by `perFrame` each frame for `frames` frames and lets go at once.
    void flick(float perFrame, int frames) {
        auto& router = TouchRouter::shared();
        // The middle of the third row, rows[2], while the list is unscrolled.
        Vec2 at{0, 50};
        router.press(screen(at));
        for (int i = 0; i < frames; ++i) {
            at.y += perFrame;
            router.moveTo(screen(at));
            frame();
        }
        router.release();
    }

    GameObject& list = GameObject::create("list", root.transform());
    Panel& panel = list.addComponent<Panel>();
    ScrollView& scroll = list.addComponent<ScrollView>();
    std::vector<TouchLog*> rows;
    int stops = 0;
};

TEST_F(ScrollViewTest, TheListFollowsTheFingerAndTheRegionStaysInPlace) {
    flick(10, 5);
    EXPECT_FLOAT_EQ(scrolled(), 50);
    EXPECT_FLOAT_EQ(list.transform().localPosition().y, 150);
    // The clip's centre is at -50 within a list that stands at 150, so on the screen it is still
    // at 100.
    EXPECT_EQ(panel.finalClipRegion().centre().y + list.transform().localPosition().y, 100);
}

TEST_F(ScrollViewTest, AFlickGlidesOnInVirtualTimeAndComesToRestOnce) {
    flick(40, 3);
    const float released = scrolled();
    frame();
    frame();
    EXPECT_GT(scrolled(), released + 20);
    play(5);
    EXPECT_FALSE(scroll.moving());
    EXPECT_GT(scrolled(), released + 100);
    // Twenty rows less the four that show leave 16 * 100 = 1600 to scroll.
    EXPECT_LE(scrolled(), (kRows - 4) * kRowHeight);
    EXPECT_EQ(stops, 1);
}

TEST_F(ScrollViewTest, PulledPastTheTopItSpringsBack) {
    flick(-30, 6);
    EXPECT_LT(scrolled(), 0);
    // The finger went 6 * 30 = 180 past the top, and the list resists and goes less far.
    EXPECT_GT(scrolled(), -180);
    play(2);
    EXPECT_FLOAT_EQ(scrolled(), 0);
}

TEST_F(ScrollViewTest, AHardFlickStopsAtTheLastRow) {
    flick(200, 5);
    // The finger covers 1000 of the 1600 units and the glide has to bring the rest.
    play(5);
    EXPECT_FLOAT_EQ(scrolled(), (kRows - 4) * kRowHeight);
    EXPECT_FLOAT_EQ(scroll.progress(), 1);
}

TEST_F(ScrollViewTest, TheWheelScrollsTheListUnderThePointer) {
    // The wheel call carries no position, so the pointer must hover over the list first.
    TouchRouter::shared().hover(screen({0, 50}));
    TouchRouter::shared().wheel(-1);
    play(2);
    EXPECT_GT(scrolled(), 50);
    // A positive turn goes back up, here much further than the list has scrolled, and it must
    // still end at the top.
    TouchRouter::shared().wheel(10);
    play(3);
    EXPECT_FLOAT_EQ(scrolled(), 0);
}

TEST_F(ScrollViewTest, DraggingTheListOverAButtonDoesNotClickIt) {
    Button& button = rows[2]->gameObject().addComponent<Button>();  // the row under the finger
    int clicks = 0;
    button.clicked.connect([&] { ++clicks; });
    flick(15, 8);
    EXPECT_EQ(rows[2]->events, (std::vector<std::string>{"press", "drag", "release"}));
    EXPECT_EQ(clicks, 0);
    play(3);
    // Near the top of the region lies a row scrolled into view; the first row has left the region.
    ASSERT_GT(scrolled(), 100);
    // Row i is now centred at 250 - 100 * i + scrolled(). Solving for the tap at y 290 gives
    // (scrolled() - 40) / 100, rounded to the nearest row: scrolled by 540, that is row 5.
    const int shown = static_cast<int>(std::lround((scrolled() - 40) / kRowHeight));
    tap({0, 290});
    EXPECT_TRUE(rows[0]->events.empty());
    EXPECT_EQ(rows[static_cast<std::size_t>(shown)]->events.size(), 2u);
}

TEST_F(ScrollViewTest, CodeCanShiftRowsAndResetWithoutAJump) {
    flick(10, 5);
    play(3);
    scroll.resetPosition();
    EXPECT_FLOAT_EQ(scrolled(), 0);
    EXPECT_NEAR(list.transform().localPosition().y, 100, 1e-3);
    // A further second shows that no speed is left over from before the reset.
    play(1);
    EXPECT_FLOAT_EQ(scrolled(), 0);
}

// Eight cards of 100 in a region of 400 leave 400 to scroll, so 200 units of finger travel make a
// progress of one half. No frame runs between press and release, and the list stays where the
// finger left it.
TEST_F(UiFixture, AHorizontalListScrollsRightAsTheFingerMovesLeft) {
    GameObject& strip = GameObject::create("strip", root.transform());
    Panel& panel = strip.addComponent<Panel>();
    panel.setClipping(Rect::around(Vec2(0), {400, 100}));
    ScrollView& scroll = strip.addComponent<ScrollView>();
    scroll.setAxis(ScrollView::Axis::horizontal);
    strip.addComponent<TouchArea>().setBox(panel.region());
    for (int i = 0; i < 8; ++i) box("card", strip.transform(), {-150 + i * 100.0f, 0}, {100, 100});
    auto& router = TouchRouter::shared();
    router.press(screen({100, 0}));
    router.moveTo(screen({-100, 0}));
    router.release();
    EXPECT_FLOAT_EQ(panel.clipOffset().x, 200);
    EXPECT_FLOAT_EQ(strip.transform().localPosition().x, -200);
    play(3);
    EXPECT_FLOAT_EQ(scroll.progress(), 0.5f);
}

}  // namespace
}  // namespace ovandrel
