/*
 * Exercises small widgets one by one: list arrows, a promotion button, a timed effect, a random
 * portrait, a bar's colour, a sound on showing and a tooltip. Each test builds its objects, drives
 * them with touches, messages, activation or time, and reads the result from the objects or from
 * the fixture's records. Where a widget acts on being shown, the test configures it on an inactive
 * object and activates that afterwards.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "base/Random.h"
#include "engine/ArtFolder.h"
#include "platform/scripted/ScriptedAlerts.h"
#include "platform/scripted/ScriptedBrowser.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"
#include "ui/ScrollView.h"
#include "ui/Tooltip.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/GFX.h"
#include "widgets/LocalizedTooltip.h"
#include "widgets/ProgressBarColor.h"
#include "widgets/PromoButton.h"
#include "widgets/RandomSheepSprite.h"
#include "widgets/ScrollViewArrows.h"
#include "widgets/SoundFx.h"
#include "widgets/WidgetServices.h"

namespace ovandrel {
namespace {

class SmallWidgetsTest : public WidgetFixture {
protected:
    SmallWidgetsTest() {
        // The quit callback is empty because these tests never quit.
        WidgetServices::use(browser, alerts, [] {});
    }
    ~SmallWidgetsTest() override { WidgetServices::clear(); }

    ScriptedBrowser browser;
    ScriptedAlerts alerts;
};

TEST_F(SmallWidgetsTest, ArrowsSayWhichWayASidewaysListGoesOn) {
    GameObject& list = child("list", root.transform());
    Panel& panel = list.addComponent<Panel>();
    panel.setClipping(Rect::around(Vec2(0), {400, 100}));
    ScrollView& scroll = list.addComponent<ScrollView>();
    scroll.setAxis(ScrollView::Axis::horizontal);
    list.addComponent<TouchArea>().setBox(panel.region());
    // Items stand at x -150 to 750, 100 apart. The 400 wide view holds the first four, and the
    // other six, 600 in all, lie to the right.
    for (int i = 0; i < 10; ++i) box("item", list.transform(), {-150 + i * 100.0f, 0}, {100, 100});
    GameObject& left = child("left", root.transform());
    GameObject& right = child("right", root.transform());
    GameObject& holder = child("arrows", root.transform());
    // Inactive until setParts has run, so the arrows have their list and both objects when they
    // are first switched on.
    holder.setActive(false);
    holder.addComponent<ScrollViewArrows>().setParts(scroll, left, right);
    holder.setActive(true);
    EXPECT_FALSE(left.activeSelf());
    EXPECT_TRUE(right.activeSelf());

    auto& router = TouchRouter::shared();
    router.press(screen({100, 0}));
    for (int i = 0; i < 3; ++i) {
        // The finger goes from 100 to 50, 0 and -50. That is 150 against 600 of hidden list, so
        // the list stops between its ends, where both arrows are due.
        router.moveTo(screen({100.0f - 50 * (i + 1), 0}));
        frame();
    }
    play(0.5);  // held still, so that the list does not glide on
    router.release();
    play(3);
    ASSERT_GT(scroll.progress(), 0.02f);
    ASSERT_LT(scroll.progress(), 0.98f);
    EXPECT_TRUE(left.activeSelf());
    EXPECT_TRUE(right.activeSelf());
}

TEST_F(SmallWidgetsTest, APromotionOpensItsPageOnlyWhenThePlayerSaysYes) {
    GameObject& window = child("window", root.transform());
    Label& question = child("question", window.transform()).addComponent<Label>();
    Label& unused = child("halfDes", window.transform()).addComponent<Label>();
    Label& price = child("price", window.transform()).addComponent<Label>();
    UiSprite& gem = child("gem", window.transform()).addComponent<UiSprite>();
    UiSprite& coin = child("coin", window.transform()).addComponent<UiSprite>();
    // The component sits on root and not on the window, so it stays active while the window is
    // hidden.
    root.addComponent<ConfirmationWindow>().setParts({window, question, unused, price, gem, coin});
    GameObject& promo = child("promo", root.transform());
    PromoButton& button = promo.addComponent<PromoButton>();
    button.msg = "promoMsg";
    button.url = "https://example.org/news";

    promo.send(&Component::onPress, true);
    EXPECT_FALSE(window.activeSelf());  // nothing on the press
    // The release is what asks the question. Each answer settles one question, so the yes further
    // down needs a release of its own.
    promo.send(&Component::onPress, false);
    EXPECT_EQ(question.text(), "promoMsg");  // no table loaded: the key shows
    ConfirmationWindow::Confirm(false);
    EXPECT_TRUE(browser.opened.empty());
    promo.send(&Component::onPress, false);
    ConfirmationWindow::Confirm(true);
    EXPECT_EQ(browser.opened, std::vector<std::string>{"https://example.org/news"});
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(SmallWidgetsTest, AnEffectSetUpAgainLivesOnFromTheLastSetUp) {
    GameObject& puff = GameObject::create("puff");
    GFX& effect = puff.addComponent<GFX>();
    effect.lifeTime = 0.5f;
    // Nothing but Setup switches the object on again, so the later check for an active puff covers
    // that too.
    puff.setActive(false);
    effect.Setup({3, -8, 0});
    play(0.3);
    effect.Setup({4, -8, 0});
    // Now 0.75 s after the first Setup but 0.45 s after the second, within the 0.5 s life. A
    // countdown left over from the first would have hidden the puff 0.2 s after the second.
    play(0.45);
    EXPECT_TRUE(puff.activeSelf());
    EXPECT_EQ(puff.transform().position(), Vec3(4, -8, 0));
    // 0.55 s after the second Setup, just past its life.
    play(0.1);
    EXPECT_FALSE(puff.activeSelf());
}

TEST_F(SmallWidgetsTest, ASheepSlotDrawsANewBreedEachTimeAndNeverShowsTwo) {
    ArtFolder resources;
    resources.write("Config/sheepCfg.json", R"({"AA01":{"star":1},"AA02":{"star":2},"AA03":{"star":3}})");
    resources.write("Config/feedCfg.json", "{}");
    for (const char* breed : {"AA01", "AA02", "AA03"}) {
        Templates::add(std::string("SheepSprite/") + breed,
                       [](GameObject& object) { object.addComponent<UiSprite>(); });
    }
    Random dice(7);
    // With three breeds the rolls give 0 * 3 = 0, 0.99 * 3 = 2.97 and 0.5 * 3 = 1.5, so indexes 0,
    // 2 and 1: AA01, AA03, AA02.
    dice.script({0.0f, 0.99f, 0.5f});
    WidgetServices::useRandom(dice);
    GameObject& slot = child("slot", root.transform());
    slot.setActive(false);
    slot.addComponent<RandomSheepSprite>();
    std::vector<std::string> drawn;
    for (int i = 0; i < 3; ++i) {
        // Each activation draws once and uses up one scripted roll.
        slot.setActive(true);
        GameObject* portrait = slot.getComponent<RandomSheepSprite>()->portrait();
        ASSERT_NE(portrait, nullptr);
        drawn.push_back(portrait->name());
        EXPECT_FLOAT_EQ(portrait->transform().localScale().x, RandomSheepSprite::kPortraitScale);
        slot.setActive(false);
        // The portrait has until the end of this frame to go; one left behind would stand beside
        // the next draw.
        frame();
        EXPECT_EQ(slot.transform().childCount(), 0u);
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"AA01", "AA03", "AA02"}));
}

TEST_F(SmallWidgetsTest, ABarTakesTheColourOfItsValueAndShownThingsSpeakUp) {
    GameObject& bar = child("health", root.transform());
    UiSprite& fill = child("fill", bar.transform()).addComponent<UiSprite>();
    ProgressBar& progress = bar.addComponent<ProgressBar>();
    progress.setForeground(fill);
    ProgressBarColor& colour = bar.addComponent<ProgressBarColor>();
    // The values tested, 1 and 0, fall right on the two keys, so the expected colours need no
    // blending.
    colour.gradient = Gradient({{0, Color::rgb(0xEF6F5B)}, {1, Color::rgb(0x6CC551)}});
    colour.setSprite(fill);
    progress.setValue(1);
    frame();
    EXPECT_EQ(fill.color(), Color::rgb(0x6CC551));
    progress.setValue(0);
    frame();
    EXPECT_EQ(fill.color(), Color::rgb(0xEF6F5B));

    std::vector<Vec3> placed;
    // The listener writes to a local vector, so it has to be taken off before the test ends; the
    // fixture's destructor resets only the listener for names.
    WidgetSound::setPlaceListener([&](std::string_view, Vec3 at) { placed.push_back(at); });
    GameObject& bell = child("bell", root.transform());
    bell.transform().setLocalPosition({30, -40, 0});
    bell.setActive(false);
    // The clip is named while the bell is inactive, because switching it on is what plays it.
    bell.addComponent<SoundFx>().soundClip = "Chime";
    bell.setActive(true);
    EXPECT_EQ(sounds, std::vector<std::string>{"Chime"});
    ASSERT_EQ(placed.size(), 1u) << "heard from where the bell stands";
    EXPECT_EQ(placed.front(), bell.transform().position());
    WidgetSound::setPlaceListener({});

    GameObject& tip = child("tooltip", root.transform());
    Tooltip& tooltip = tip.addComponent<Tooltip>();
    tooltip.setParts(tip.addComponent<UiSprite>(), child("text", tip.transform()).addComponent<Label>());
    box("item", root.transform(), {0, -300}, {120, 120}).gameObject().addComponent<LocalizedTooltip>().text = "tipDog";
    frame();
    // The finger stays down: the tip is read during the press. Its text is the bare key, as in the
    // promotion test.
    TouchRouter::shared().press(screen({0, -300}));
    EXPECT_EQ(Tooltip::shownText(), "tipDog");
}

}  // namespace
}  // namespace ovandrel
