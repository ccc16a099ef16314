/*
 * Checks how labels, sprites, panels, tweens, anchors and progress bars behave once they hang in
 * an interface tree. Tests build objects under the fixture's root, change a property, the clock or
 * the screen, and read back the result. Drawing is judged by the number of shapes that drawn()
 * counts, not by pixels. Sizes are in interface units, which differ from screen pixels once
 * Screen::fit() is given a larger screen.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/Anchor.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/UiCanvas.h"
#include "ui/text/FontLibrary.h"
#include "ui/tween/TweenAlpha.h"
#include "ui/tween/TweenPosition.h"

namespace ovandrel {
namespace {

class WidgetTest : public UiFixture {
protected:
    Label& label(Transform& parent, std::string text) {
        Label& made = GameObject::create("label", parent).addComponent<Label>();
        made.setText(std::move(text));
        return made;
    }

    // The shapes (a letter, a picture) that reach the screen in one drawing of every root.
    int drawn() {
        // A new canvas for each call makes the count that of one drawing and not a running total.
        UiCanvas canvas(nullptr, nullptr, root.getComponent<UiRoot>()->interfaceToScreen());
        for (UiRoot* each : UiRoot::shown()) each->drawInto(canvas);
        return canvas.drawn();
    }
};

TEST_F(WidgetTest, AlphaIsPassedDownThroughPanelsAndWidgets) {
    GameObject& panelObject = GameObject::create("panel", root.transform());
    panelObject.addComponent<Panel>().setAlpha(0.5f);
    UiSprite& frame = GameObject::create("frame", panelObject.transform()).addComponent<UiSprite>();
    frame.setAlpha(0.5f);
    Label& title = label(frame.transform(), "Shop");
    title.setAlpha(0.8f);
    // Alpha multiplies on the way down: 0.5 * 0.5 = 0.25 for the frame, then 0.25 * 0.8 = 0.2 for
    // the title.
    EXPECT_FLOAT_EQ(frame.finalAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(title.finalAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(title.finalColor().a, 0.2f);
}

TEST_F(WidgetTest, OnlyWhatIsShownVisibleAndInsideItsClipIsDrawn) {
    Label& word = label(root.transform(), "ab");
    word.setOverflow(Overflow::resizeFreely);
    // One shape for each letter. The word stays on screen to the end of the test, so the counts of
    // the list below include its 2.
    EXPECT_EQ(drawn(), 2);
    word.setAlpha(0);
    EXPECT_EQ(drawn(), 0);
    word.setAlpha(1);
    word.setOutline(2);
    EXPECT_EQ(drawn(), 4);  // the outline goes under each letter
    word.setOutline(0);

    GameObject& list = GameObject::create("list", root.transform());
    list.addComponent<Panel>().setClipping(Rect::around(Vec2(0), {100, 100}));
    Label& far = label(list.transform(), "cd");
    // The list shows y from -50 to 50, so a label at 500 is wholly outside and adds nothing to the
    // count.
    far.transform().setLocalPosition({0, 500, 0});
    EXPECT_EQ(drawn(), 2);
    far.transform().setLocalPosition({0, 0, 0});
    EXPECT_EQ(drawn(), 4);
    list.setActive(false);
    EXPECT_EQ(drawn(), 2);
}

TEST_F(WidgetTest, ALabelShrinksToItsBoxOrGrowsWithItsText) {
    Label& price = label(root.transform(), "One thousand two hundred coins");
    price.setSize({200, 40});
    price.setFontSize(36);
    // A label shrinks its text unless told otherwise, and its own size stays as it was set.
    EXPECT_LT(price.shownFontSize(), 36);
    EXPECT_EQ(price.size(), Vec2(200, 40));

    Label& story = label(root.transform(), "One thousand two hundred coins");
    story.setOverflow(Overflow::resizeHeight);
    story.setSize({200, 40});
    EXPECT_EQ(story.shownFontSize(), 28);
    // Here the font size and the width stay and the height grows, from 40 to more than 60.
    EXPECT_GT(story.size().y, 60);
    EXPECT_EQ(story.size().x, 200);

    Label& tag = label(root.transform(), "Dolly");
    tag.setOverflow(Overflow::resizeFreely);
    const float width = tag.size().x;
    tag.setText("Dolly the second");
    EXPECT_GT(tag.size().x, width * 2);
}

TEST_F(WidgetTest, TextIsRasterisedForTheRealScreenAndAgainForANewLanguage) {
    Label& title = label(root.transform(), "Farm");
    title.setFontSize(30);
    EXPECT_EQ(title.layout().pixelSize, 30);
    // Twice the design size in both directions, so 30 units become 60 pixels. The label lays
    // itself out again without a new text, and its size in units stays 30.
    Screen::fit({1440, 2560});
    EXPECT_EQ(title.layout().pixelSize, 60);
    EXPECT_FLOAT_EQ(title.shownFontSize(), 30);

    title.setText("♀");
    // The face number may be the same in both languages, so the test compares the ids of the fonts
    // behind it.
    const int faceBefore = FontLibrary::shared().fontId(title.layout().glyphs.at(0).face);
    FontLibrary::shared().setLanguage("zh-tw");
    const int faceAfter = FontLibrary::shared().fontId(title.layout().glyphs.at(0).face);
    EXPECT_NE(faceBefore, faceAfter);
    // The font library is shared and this fixture sets no language of its own, so a later test
    // would otherwise start in Chinese.
    FontLibrary::shared().setLanguage("en");
}

TEST_F(WidgetTest, MarkupColoursTheLettersOverTheLabelColour) {
    Label& name = label(root.transform(), "Ram[1030FF]♂[-]");
    name.setColor(Color{1, 1, 1, 0.5f});
    const auto& glyphs = name.layout().glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    // Glyphs carry the colours of the markup alone. The label's half-transparent white is not
    // mixed in here, so the first letter is still plain white.
    EXPECT_EQ(glyphs[0].color, kWhite);
    EXPECT_EQ(glyphs[3].color, Color::rgb(0x1030FF));
    EXPECT_EQ(name.plainText(), "Ram♂");
}

TEST_F(WidgetTest, TweensMoveAndFadeInGameTimeAndSayWhenDone) {
    GameObject& panelObject = GameObject::create("panel", root.transform());
    Panel& panel = panelObject.addComponent<Panel>();
    int finished = 0;
    TweenPosition& move = TweenPosition::begin(panelObject, 0.5f, {0, 100, 0});
    move.finished.connect([&] { ++finished; });
    TweenAlpha::begin(panelObject, 0.25f, 0);
    // Half of the move's 0.5 seconds brings it halfway, to 50, while the fade of 0.25 seconds is
    // already over.
    play(0.25);
    EXPECT_NEAR(panelObject.transform().localPosition().y, 50, 1);
    EXPECT_FLOAT_EQ(panel.alpha(), 0);
    // At 0.55 seconds in all the move is past its end. It stops exactly at 100, reports once and
    // disables itself.
    play(0.3);
    EXPECT_FLOAT_EQ(panelObject.transform().localPosition().y, 100);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(move.enabled());

    // With game time standing still, the tween can move only because it ignores the time scale. It
    // is reused from 100 back to 0, and play() starts it again after it had finished.
    engine.time().setScale(0);
    move.setIgnoreTimeScale(true);
    move.to = {0, 0, 0};
    move.from = {0, 100, 0};
    move.play();
    play(0.6);
    EXPECT_FLOAT_EQ(panelObject.transform().localPosition().y, 0);
}

TEST_F(WidgetTest, TweensLoopOrGoBackAndForth) {
    GameObject& object = GameObject::create("arrow", root.transform());
    UiSprite& arrow = object.addComponent<UiSprite>();
    struct Case {
        Tween::Style style;
        float afterOneAndAQuarter;
    };
    for (const Case& each : {Case{Tween::Style::loop, 0.25f}, Case{Tween::Style::pingPong, 0.75f}}) {
        TweenAlpha& fade = TweenAlpha::begin(object, 1, 1);
        fade.from = 0;
        fade.setStyle(each.style);
        fade.play();
        // A quarter of a second into the second round, a loop has started over and stands at 0.25,
        // while a ping-pong is on its way back from 1 and stands at 0.75.
        play(1.25);
        EXPECT_NEAR(arrow.alpha(), each.afterOneAndAQuarter, 0.02f);
        EXPECT_TRUE(fade.enabled()) << "only a tween that plays once stops";
    }
}

TEST_F(WidgetTest, AnchorsHoldTheirEdgeOnWiderScreens) {
    GameObject& coins = GameObject::create("coins", root.transform());
    Anchor& anchor = coins.addComponent<Anchor>();
    anchor.set(Anchor::kTopRight, {-80, -60});
    // The top right corner of 720 by 1280 is (360, 640) from the centre; the offset makes it (280,
    // 580).
    EXPECT_EQ(Vec2(coins.transform().localPosition()), Vec2(280, 580));
    // At 3:4 a height of 1280 allows a width of 960, so the edge is at 480 and the coins go to 480
    // - 80 = 400. The frame gives the anchor its chance to follow the new screen.
    Screen::fit({1200, 1280});  // wider than 3:4: the rest is bars
    frame();
    EXPECT_EQ(Vec2(coins.transform().localPosition()), Vec2(400, 580));
    // This screen is 800 by 1280 in units at two pixels each, so the edge is at 400 and the coins
    // at 320.
    Screen::fit({1600, 2560});
    frame();
    EXPECT_EQ(Vec2(coins.transform().localPosition()), Vec2(320, 580));
}

TEST_F(WidgetTest, AProgressBarFillsItsSpriteAndSnapsToSteps) {
    GameObject& barObject = GameObject::create("xp", root.transform());
    ProgressBar& bar = barObject.addComponent<ProgressBar>();
    UiSprite& fill = GameObject::create("fill", barObject.transform()).addComponent<UiSprite>();
    fill.setKind(UiSprite::Kind::filled);
    bar.setForeground(fill);
    bar.setValue(0.3f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.3f);
    // Values above 1 are held at 1, a full bar.
    bar.setValue(2);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1);
    // Five steps are the values 0, 0.25, 0.5, 0.75 and 1, with four gaps between them, so 0.3
    // snaps to 0.25.
    bar.setSteps(5);
    bar.setValue(0.3f);
    EXPECT_FLOAT_EQ(bar.value(), 0.25f);
}

}  // namespace
}  // namespace ovandrel
