/*
 * Checks that the theme's panels, buttons, tabs and colours are readable, large enough to tap and
 * behave as expected under touch. The tests build real theme parts below the fixture's root, call
 * frame() to bring the interface up to date, then inspect the parts, the touch log or the captured
 * pixels. Positions in the interface go through screen() before they are handed to the touch
 * router. The colour test needs no display and works on the constants alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ScreenFixture.h"
#include "engine/ImagePixels.h"
#include "engine/Pictures.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "flow/leaderboards/LeaderBoardRow.h"
#include "scenes/Theme.h"
#include "ui/ProgressBar.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

class ThemeTest : public ScreenFixture {
protected:
    // Runs once the base fixture stands and before any test builds a part, so pictures and sprites
    // are looked up under the right folder.
    ThemeTest() { Resources::setRoot(OVANDREL_RESOURCES); }
};

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by how
// bright it looks. The weights add up to 1, so black gives 0 and white gives 1.
float luminance(Color colour) {
    const auto linear = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

// Contrast ratio as WCAG defines it, the same whichever colour comes first. Black on white gives
// 1.05 / 0.05 = 21, and two equal colours give 1.
float contrast(Color a, Color b) {
    const float la = luminance(a);
    const float lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST(ThemeColoursTest, TextReadsAtFourAndAHalfToOneOnEveryGroundItIsSetOn) {
    const struct {
        Color text;
        Color ground;
    } pairs[] = {
        {Theme::kText, Theme::kCream},   {Theme::kText, Theme::kButter},    {Theme::kText, Theme::kYellow},
        {Theme::kText, Theme::kTrack},   {Theme::kTextSoft, Theme::kCream}, {Theme::kTextOnColour, Theme::kOutline},
        {LeaderBoardRow::kMine, kWhite},
    };
    for (const auto& each : pairs) {
        // 4.5 is the WCAG AA minimum for text of normal size. A new pairing of text and ground is
        // only covered once it is added to the table.
        EXPECT_GE(contrast(each.text, each.ground), 4.5f)
            << each.text.r << "," << each.text.g << " on " << each.ground.r << "," << each.ground.g;
    }
    EXPECT_GE(Theme::kSmallText, kSmallestReadableText);
    EXPECT_GE(Theme::kButtonHeight, TouchArea::kSmallestTap);
    EXPECT_GE(Theme::kTabHeight, TouchArea::kSmallestTap);
}

// The texts of one language. The long button label is there to strain the fit, the short one to go
// on a narrow button.
struct Words {
    const char* language;
    const char* title;
    const char* yes;
    const char* longButton;
};

const Words kWords[] = {
    {"en", "Strawberry Sheep", "Yes", "Vaccinate every sheep"},
    {"jp", "イチゴひつじ", "はい", "すべての羊にワクチン"},
    {"zh-tw", "草莓羊", "是", "替所有的羊接種疫苗"},
};

TEST_F(ThemeTest, APanelReadsInEveryLanguageWithNothingCutOrTooSmall) {
    for (const Words& words : kWords) {
        // Set before the panel is built, so that its labels start out in the language under test.
        // The fixture's destructor goes back to English.
        speak(words.language);
        Theme::PanelParts panel = Theme::panel(root.transform(), "panel", {600, 820}, words.title);
        Theme::ButtonParts wide = Theme::button(panel.content, "wide", Theme::ButtonColour::green, {520, 0},
                                                words.longButton, "Art/Icons/feed.svg");
        wide.object.transform().setLocalPosition({0, -300, 0});
        Theme::ButtonParts narrow =
            Theme::button(panel.content, "narrow", Theme::ButtonColour::red, {160, 0}, words.yes);
        narrow.object.transform().setLocalPosition({0, -170, 0});
        Theme::BarParts bar = Theme::progressBar(panel.content, "bar", 400, Theme::BarColour::orange, true);
        bar.bar.setValue(0.625f);
        bar.caption->setText("62.5%");
        Theme::PriceParts price = Theme::priceTag(panel.content, "price", Theme::Currency::gem, "12,480");
        price.object.transform().setLocalPosition({0, 80, 0});
        Theme::StarParts stars = Theme::starRow(panel.content, "stars", 3);
        stars.object.transform().setLocalPosition({0, 180, 0});
        Theme::TabParts tabs = Theme::tabs(panel.content, "tabs", 540, {words.yes, words.title, "3"});
        tabs.row.transform().setLocalPosition({0, 280, 0});
        Theme::CountdownParts clock = Theme::countdownLabel(panel.content, "clock", "01:05:09");
        clock.object.transform().setLocalPosition({0, -70, 0});
        frame();
        shot(std::string("theme-") + words.language);

        // A long text may be shrunk to fit, so the size actually shown is checked rather than the
        // one asked for. An empty layout would mean that nothing is drawn at all.
        for (Label* each : {&panel.title, &wide.label, &narrow.label, &price.amount, &clock.time}) {
            EXPECT_GE(each->shownFontSize(), kSmallestReadableText) << words.language << ": " << each->text();
            EXPECT_FALSE(each->layout().glyphs.empty()) << words.language;
        }
        EXPECT_GE(wide.face.size().y, TouchArea::kSmallestTap);
        // 62.5% of a bar 400 wide is a fill of 250.
        EXPECT_FLOAT_EQ(bar.fill.size().x, 400 * 0.625f);
        // The tag carries both a coin and a gem picture and shows only the one for its currency.
        EXPECT_FALSE(price.coin.gameObject().activeInHierarchy());
        EXPECT_TRUE(price.gem.gameObject().activeInHierarchy());
        // Three stars earned fill places 0 to 2, so index 2 is the last full star and index 3 the
        // first empty one.
        EXPECT_EQ(stars.stars[2]->spriteName(), Theme::piece("star_full"));
        EXPECT_EQ(stars.stars[3]->spriteName(), Theme::piece("star_empty"));
        // Takes the panel away and lets a frame pass, so that the next language does not draw over
        // this one.
        panel.object.destroy();
        frame();
    }
}

TEST_F(ThemeTest, AStretchedPieceShowsNoSeamWhereItsSlicesMeet) {
    // A panel whose banner is a width that falls between pixels.
    Theme::PanelParts panel = Theme::panel(root.transform(), "panel", {680, 1000}, "");
    frame();
    const Image shot = display->capture();
    const Rect banner = panel.object.transform().find("banner")->gameObject().getComponent<UiSprite>()->localRect();
    // screen() counts rows from the bottom and the image from the top, hence the flip below.
    const Vec2 centre = screen(Vec2(panel.object.transform().find("banner")->position()));
    // A row across the face under its highlight, from end cap to end cap: one colour all along.
    const int y = shot.height - 1 - static_cast<int>(centre.y);
    const auto at = [&](int x) { return shot.rgba.at(pixelIndex(shot, x, y)); };
    // The banner's rectangle is relative to its own centre, so adding the centre gives columns of
    // the image. Staying 40 pixels clear of each end leaves out the caps, whose colours may
    // differ.
    const int from = static_cast<int>(centre.x + banner.min.x + 40);
    const int to = static_cast<int>(centre.x + banner.max.x - 40);
    // Compared exactly, without tolerance, because even a faint change of shade would be a visible
    // seam. The loop stops at the first column that differs.
    for (int x = from; x < to; ++x) ASSERT_EQ(at(x), at(from)) << "at x " << x << " of " << from << " to " << to;
}

TEST_F(ThemeTest, TheCloseButtonHidesItsPanelAndThePanelKeepsTouchesFromWhatLiesBeneath) {
    TouchLog& farm = box("farm", root.transform(), {0, 0}, {720, 1280});
    Theme::PanelParts panel = Theme::panel(root.transform(), "panel", {600, 700}, "Mail");
    frame();
    tap({-250, -300});  // outside the frame, on the shade
    tap({0, 0});
    EXPECT_TRUE(farm.events.empty());

    const Vec2 close = Vec2(panel.close->transform().position());
    // Press and release are sent separately so that the tint can be checked while the button is
    // held.
    TouchRouter::shared().press(screen(close));
    EXPECT_EQ(panel.close->getComponent<UiSprite>()->color(), Theme::kPressedTint);
    TouchRouter::shared().release();
    frame();
    EXPECT_FALSE(panel.object.activeSelf());
    // The same spot as before, but with the panel hidden the touch now reaches the farm, which
    // proves that the panel had been holding it back.
    tap({0, 0});
    EXPECT_EQ(farm.events, (std::vector<std::string>{"press", "release"}));
}

TEST_F(ThemeTest, TheWidestPanelKeepsItsWholeCloseButtonOnTheNarrowestScreen) {
    Theme::PanelParts panel = Theme::panel(root.transform(), "panel", {Theme::kWidestPanel, 700}, "Mail");
    frame();
    // The position is the button's centre, so half its size leads to its right edge. The screen's
    // centre is 0, which puts the screen's right edge at half the design width.
    const float closeRight = panel.close->transform().position().x + Theme::kCloseSize / 2;
    EXPECT_LE(closeRight, Screen::kDesignSize.x / 2);
    EXPECT_GT(closeRight, Screen::kDesignSize.x / 2 - Theme::kPadding);  // and no narrower than it need be
}

TEST_F(ThemeTest, AButtonGreysWhilePressedAndKeepsItsColourAfterwards) {
    Theme::ButtonParts button = Theme::button(root.transform(), "buy", Theme::ButtonColour::blue, {300, 0}, "Buy");
    int clicks = 0;
    button.button.clicked.connect([&clicks] { ++clicks; });
    frame();
    TouchRouter::shared().press(screen({0, 0}));
    EXPECT_EQ(button.face.color(), Theme::kPressedTint);
    TouchRouter::shared().release();
    // White as a tint leaves the picture's own colours unchanged.
    EXPECT_EQ(button.face.color(), kWhite);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ThemeTest, ChoosingATabLightsItAndDimsTheOthers) {
    Theme::TabParts tabs = Theme::tabs(root.transform(), "tabs", 600, {"1", "2", "3"});
    // Tabs count from 0, so this lights the third and last.
    Theme::selectTab(tabs, 2);
    EXPECT_EQ(tabs.tabs[0].face.spriteName(), Theme::tabOff());
    EXPECT_EQ(tabs.tabs[2].face.spriteName(), Theme::tabOn());
    frame();
    // Touches the middle tab at its own position, so the check does not depend on how the row
    // spaces its tabs.
    TouchRouter::shared().press(screen(Vec2(tabs.tabs[1].object.transform().position())));
    TouchRouter::shared().release();
    EXPECT_EQ(tabs.tabs[1].face.spriteName(), Theme::tabOff());  // a tap alone selects nothing: the panel decides
}

}  // namespace
}  // namespace ovandrel
