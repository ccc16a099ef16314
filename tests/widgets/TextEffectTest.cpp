/*
 * Follows floating texts and the notice line of TextEffect through their timing, placing and reuse
 * of labels. The fixture builds a service from a root, a notice label and the label template that
 * WidgetFixture registers. Tests call the static functions, let time pass with play or until, and
 * look at labels by index. Labels are handed out in the order of the calls, whether a text is
 * queued or shown at once, and start over when they run out.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "server/GameServer.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

class TextEffectTest : public WidgetFixture {
protected:
    TextEffectTest() { create(); }

    // Kept apart from the constructor so that a test can build a second service after a Release;
    // notice then points to the new label.
    void create() {
        GameObject& service = GameObject::create("textEffect");
        service.addComponent<UiRoot>();
        notice = &child("notice", service.transform()).addComponent<Label>();
        service.addComponent<TextEffect>().setParts(camera, *notice, "Test/Label");
        frame();
    }

    static Label& label(std::size_t index) { return *TextEffect::instance()->labels().at(index).get(); }
    // Asks the whole hierarchy, so a label under a hidden parent does not count as shown.
    static bool shows(std::size_t index) { return label(index).gameObject().activeInHierarchy(); }

    /// Runs frames until `condition` holds, and returns the seconds that took; gives up after 10 s.
    template <class Condition>
    double until(Condition condition) {
        const double from = engine.time().now();
        while (!condition() && engine.time().now() - from < 10) frame();
        // Gives 0 if the condition held from the start. A timeout returns about 10, far from every
        // time expected here, so the caller's comparison fails.
        return engine.time().now() - from;
    }

    Label* notice = nullptr;
};

TEST_F(TextEffectTest, NoticesShowInTurnAfterOneFadeInAndFadeOutWithTheLastLine) {
    TextEffect::Notice("one");
    TextEffect::Notice("two");
    TextEffect::Notice("three");
    EXPECT_EQ(notice->text(), "[000000]one");
    // 0.125 s of fading in plus 1.5 s of showing. Later notices take 1.5 s each, because the text
    // changes at full alpha.
    EXPECT_NEAR(until([&] { return notice->text() != "[000000]one"; }), 1.625, 0.04);
    EXPECT_EQ(notice->text(), "[000000]two");
    EXPECT_FLOAT_EQ(notice->alpha(), 1);
    EXPECT_NEAR(until([&] { return notice->text() != "[000000]two"; }), 1.5, 0.04);
    TextEffect::Notice("four");  // joins the run without a fade of its own
    EXPECT_NEAR(until([&] { return notice->text() != "[000000]three"; }), 1.5, 0.04);
    EXPECT_EQ(notice->text(), "[000000]four");
    // Only the last notice fades out, 0.125 s after its 1.5 s, and its text stays on the invisible
    // label.
    EXPECT_NEAR(until([&] { return notice->alpha() < 1; }), 1.5, 0.04);
    EXPECT_NEAR(until([&] { return notice->alpha() <= 0; }), 0.125, 0.04);
    EXPECT_EQ(notice->text(), "[000000]four");
}

TEST_F(TextEffectTest, APushedMessageMeantForThePlayerReadsOnTheNoticeLine) {
    ScriptedPlatform services;
    Platform::install(services.platform());
    MorVaneLogin::GameServer::instance();
    services.notifications.push({});
    frame();
    EXPECT_EQ(notice->text(), "") << "a message without a notification part shows nothing";
    services.notifications.push({"Your sheep miss you"});
    EXPECT_EQ(notice->text(), "[000000]Your sheep miss you");
    // The server is released before the platform is withdrawn, and both before the local services
    // object goes out of scope.
    MorVaneLogin::GameServer::Release();
    frame();
    Platform::install(std::nullopt);
}

TEST_F(TextEffectTest, QueuedRedTextsPlayOneAfterAnotherAndTextsAtOnceNeitherWaitNorDelay) {
    TextEffect::QueueRed("first");
    TextEffect::QueueRed("second");
    EXPECT_TRUE(shows(0));
    EXPECT_FALSE(shows(1));
    // A queued text takes its label and wording at once and merely stays hidden, which is why
    // "third" gets index 2 and "at once" index 3.
    EXPECT_EQ(label(1).text(), "second");
    play(0.5);
    TextEffect::QueueRed("third");
    TextEffect::ShowRed("at once");
    EXPECT_TRUE(shows(3));
    // Adds the 0.5 s already played, so both times count from the first call. They lie about 1.3 s
    // apart, one text's length, with no delay from the text shown at once.
    const double second = 0.5 + until([&] { return shows(1); });
    EXPECT_NEAR(second, 1.30, 0.04);
    const double third = second + until([&] { return shows(2); });
    EXPECT_NEAR(third, 2.59, 0.05);

    play(5);  // the queue runs dry: the next queued text starts at once
    TextEffect::QueueRed("later");
    EXPECT_TRUE(shows(4));
}

TEST_F(TextEffectTest, TheRedPresetDropsInGrowingAndFadesOutWhereItStopped) {
    const Vec3 put = camera->screenToWorldPoint({360, 1024, 0});
    TextEffect::ShowRed("Not enough coins");
    Label& text = label(0);
    EXPECT_EQ(text.fontSize(), 120);
    EXPECT_NEAR(text.transform().position().x, put.x, 0.01f);
    // Growth runs from 0.3 to 1 and is already 3.8 / 60 of the way at the call, so the scale is
    // about 0.344.
    EXPECT_NEAR(text.transform().localScale().x, 0.3f + 0.7f * 3.8f / 60, 0.01f);
    play(0.3);
    EXPECT_EQ(text.color(), RedText::kShown);
    EXPECT_FLOAT_EQ(text.transform().localScale().x, 1);
    EXPECT_NEAR(text.transform().position().y, put.y, 0.01f);
    // 1.1 s in, the text is fading but has not left its place; at 1.4 s it is gone.
    play(0.8);
    EXPECT_LT(text.color().a, 1);
    EXPECT_NEAR(text.transform().position().y, put.y, 0.01f);
    play(0.3);
    EXPECT_FALSE(shows(0));
}

TEST_F(TextEffectTest, PhasesWithoutScaleOrPlaceLeaveThemAndAnOutPlaceStartsFromWhereTheTextWasPut) {
    // Holds colours only, so scale and place have nothing to change them.
    const TextColorTween fade{kWhite, kWhite.withAlpha(0), 4};
    TextEffect::PlayAndForget("plain", 40, {360, 640, 0}, TextEffectPackage(fade), 0.1f, TextEffectPackage(fade));
    Label& plain = label(0);
    const Vec3 put = plain.transform().localPosition();
    play(0.2);
    EXPECT_EQ(plain.transform().localScale(), Vec3(1));
    EXPECT_EQ(plain.transform().localPosition(), put);

    const TextPositionTween rise{{0, 100, 0}, {0, 200, 0}, 4};
    TextEffect::PlayAndForget("rising", 40, {360, 640, 0}, TextEffectPackage(fade, rise), 0,
                              TextEffectPackage(fade, TextPositionTween{{0, -50, 0}, {0, -60, 0}, 100}));
    Label& rising = label(1);
    const Vec3 origin = camera->screenToWorldPoint({360, 640, 0});
    play(0.3);
    // The out phase ends 60 below the spot the text was put. Had it started from the end of the
    // rise, 200 up, the text would now be 140 above.
    EXPECT_NEAR(rising.transform().position().y, origin.y - 60, 0.01f);
}

TEST_F(TextEffectTest, TheEleventhTextTakesTheOldestLabelAndANewServiceGoesOnWhereTheLastStopped) {
    // One text more than there are labels: the last, "text 10", comes round to label 0.
    for (int i = 0; i < TextEffect::kDefaultTextCount + 1; ++i) TextEffect::ShowRed("text " + std::to_string(i));
    EXPECT_EQ(label(0).text(), "text 10");
    play(1.5);
    EXPECT_FALSE(shows(0));

    TextEffect::Release();
    frame();
    EXPECT_EQ(TextEffect::instance(), nullptr);
    TextEffect::ShowRed("nobody");  // nothing to show it on, and no fault
    create();
    TextEffect::ShowRed("next");
    // Label 0 went to the eleventh text, so the count outlives the service and goes on at 1. The
    // call made without a service did not advance it, or this would be 2.
    EXPECT_EQ(label(1).text(), "next");
}

TEST_F(TextEffectTest, ATextOnAnObjectFollowsItWhileItStays) {
    GameObject& sheep = GameObject::create("sheep");
    const TextColorTween show{kWhite, kWhite, 10};
    const TextPositionTween rise{Vec3(0), {0, 40, 0}, 10};
    TextEffect::PlayOnTransformAndForget(sheep.transform(), *camera, {0, 100, 0}, "+5", 40,
                                         TextEffectPackage(show, rise), 1, TextEffectPackage(show));
    Label& text = label(0);
    play(0.05);
    // The object is at y 0 and the offset is 100, so the rise of 40 runs from 100 to 140, and the
    // text is somewhere in the middle of it.
    EXPECT_GT(text.transform().position().y, 105);  // on its way up from the object
    EXPECT_LT(text.transform().position().y, 135);
    play(0.15);
    // The rise belongs to the first phase alone; while staying, the text is back at the object's
    // place plus the offset.
    EXPECT_NEAR(text.transform().position().y, 100, 0.5f);  // staying, on the object
    sheep.transform().setPosition({50, 20, 0});
    play(0.2);
    EXPECT_NEAR(text.transform().position().x, 50, 0.5f);
    // The object's new y of 20 plus the offset of 100.
    EXPECT_NEAR(text.transform().position().y, 120, 0.5f);
    // 1.4 s in all, past both phases and the stay of 1 s.
    play(1);
    EXPECT_FALSE(shows(0));
}

}  // namespace
}  // namespace ovandrel
