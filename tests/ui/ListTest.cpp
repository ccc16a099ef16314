/*
 * Drives a tooltip, a text log and a slider together with the components they lean on: touch
 * areas, a scroll view and a progress bar. Touches go through the shared TouchRouter, at points
 * given in interface units and turned into screen ones. The checks read back positions, text and
 * values, not pixels.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/TextList.h"
#include "ui/Tooltip.h"

namespace ovandrel {
namespace {

class ListTest : public UiFixture {};

TEST_F(ListTest, ATooltipShowsNearTheFingerOnTheScreenAndGoesAtTheNextPress) {
    GameObject& tip = GameObject::create("tooltip", root.transform());
    UiSprite& background = tip.addComponent<UiSprite>();
    Label& text = GameObject::create("text", tip.transform()).addComponent<Label>();
    text.setOverflow(Overflow::resizeFreely);
    tip.addComponent<Tooltip>().setParts(background, text);
    TouchLog& slot = box("slot", root.transform(), {0, 600}, {100, 100});
    slot.gameObject().getComponent<TouchArea>();
    EXPECT_FALSE(Tooltip::showing());

    // The finger must be down before the tooltip is shown, since the tooltip takes its place from
    // it.
    TouchRouter::shared().press(screen({0, 600}));
    Tooltip::show("Merino\nSold 1");
    EXPECT_TRUE(Tooltip::showing());
    EXPECT_EQ(Tooltip::shownText(), "Merino\nSold 1");
    const Vec3 place = tip.transform().localPosition();
    EXPECT_LT(place.y, 600) << "no room above the finger at the top of the screen";
    // The centre plus half the height is the tooltip's upper edge, which must stay below the top
    // of the screen at 640.
    EXPECT_LE(place.y + background.size().y / 2, 640);
    TouchRouter::shared().release();
    EXPECT_TRUE(Tooltip::showing());
    tap({0, -300});
    EXPECT_FALSE(Tooltip::showing());
}

TEST_F(ListTest, ATextLogKeepsItsParagraphsAndFollowsTheNewest) {
    GameObject& log = GameObject::create("log", root.transform());
    log.addComponent<Panel>().setClipping(Rect::around(Vec2(0), {400, 200}));
    ScrollView& scroll = log.addComponent<ScrollView>();
    Label& text = GameObject::create("text", log.transform()).addComponent<Label>();
    text.transform().setLocalPosition({0, 100, 0});
    // The width is fixed at 400 and the height starts at 0; the added text makes it grow, past 300
    // as checked below.
    text.setSize({400, 0});
    TextList& list = log.addComponent<TextList>();
    list.setLabel(text);
    list.add("[FF0000]Welcome to the help desk[-]");
    for (int i = 0; i < 10; ++i) list.add("Ovander: line " + std::to_string(i));
    EXPECT_EQ(list.paragraphs().size(), 11u);
    EXPECT_GT(text.size().y, 300);
    EXPECT_FLOAT_EQ(scroll.progress(), 1);
    // The first paragraph has 24 characters and a line break follows, which makes 25; the colour
    // markup is not part of the plain text.
    EXPECT_EQ(text.plainText().substr(0, 25), "Welcome to the help desk\n");
    scroll.resetPosition();  // the player reads back
    list.add("Customer service: hello");
    EXPECT_FLOAT_EQ(scroll.progress(), 0) << "a new line does not pull the reader away";

    list.clear();
    EXPECT_EQ(text.text(), "");
    list.add("[FF0000]an unclosed colour");
    list.add("plain");
    EXPECT_EQ(text.layout().glyphs.back().color, kWhite) << "a colour ends with its paragraph";
    list.clear();
    // Five more than the log keeps, so the count has to stop at the limit.
    for (std::size_t i = 0; i < TextList::kMostParagraphs + 5; ++i) list.add("x");
    EXPECT_EQ(list.paragraphs().size(), TextList::kMostParagraphs);
}

TEST_F(ListTest, ASliderTakesTheValueUnderTheFinger) {
    GameObject& object = GameObject::create("music", root.transform());
    object.addComponent<UiSprite>().setSize({400, 40});
    object.addComponent<TouchArea>();
    ProgressBar& bar = object.addComponent<ProgressBar>();
    UiSprite& fill = GameObject::create("fill", object.transform()).addComponent<UiSprite>();
    fill.setKind(UiSprite::Kind::filled);
    bar.setForeground(fill);
    object.addComponent<Slider>();
    std::vector<float> values;
    bar.changed.connect([&](float value) { values.push_back(value); });

    auto& router = TouchRouter::shared();
    // The bar spans x -200 to 200, so a finger at -100 gives (-100 + 200) / 400 = 0.25.
    router.press(screen({-100, 0}));
    EXPECT_FLOAT_EQ(bar.value(), 0.25f);
    // 100 units beyond the right end, where the value is held at 1.
    router.moveTo(screen({300, 10}));
    EXPECT_FLOAT_EQ(bar.value(), 1);
    router.release();
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1);
    // One report for each change; the release adds none.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1}));
}

}  // namespace
}  // namespace ovandrel
