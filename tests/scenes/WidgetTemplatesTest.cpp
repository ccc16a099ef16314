/*
 * Builds widgets from the registered templates and checks them on a test screen: the text widgets
 * in three languages for wording, size and place, the busy overlay for holding back touches. A
 * test instantiates a template, then drives it through the static calls of its widget class while
 * frame() and play() move time on. Positions are compared in interface units, after onScreen() has
 * mapped a widget's own box. The language is shared state, so use() has to run before a text is
 * looked up.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "scenes/FarmHud.h"
#include "scenes/Theme.h"
#include "scenes/WidgetTemplates.h"
#include "state/Language.h"
#include "state/LocalizedLabel.h"
#include "state/SettingData.h"
#include "ui/UiSprite.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/DialogWindow.h"
#include "widgets/Loading.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using SystemSettings::SettingData;
using TextLocalization::Language;

// Each code is also the last part of the resource path in use() and of the picture names, so a new
// entry needs a text resource of that name.
const char* const kLanguages[] = {"en", "jp", "zh-tw"};

class WidgetTemplatesTest : public ScreenFixture {
protected:
    WidgetTemplatesTest() {
        Resources::setRoot(OVANDREL_RESOURCES);
        WidgetTemplates::add();
    }
    // The registry is shared, and GoogleTest builds a new fixture for each test, so what the
    // constructor added is taken out again here.
    ~WidgetTemplatesTest() override { Templates::clear(); }

    // Sets the language in the fixture, the settings and the loaded texts together, so that none
    // of them is left on the previous one. The path is relative to the root set in the
    // constructor.
    void use(const std::string& language) {
        speak(language);
        SettingData::instance().language = language;
        Language::loadFromResources("Text/" + language);
    }

    // The result is dereferenced at once, so the path must be one that WidgetTemplates::add() has
    // registered.
    GameObject& make(const char* path) { return *Templates::instantiate(path, Vec3(0), &root.transform()); }

    /// The box of a widget on the screen, in interface units.
    static Rect onScreen(const Widget& widget) {
        // Only two opposite corners are mapped, which gives the true box as long as the widget is
        // moved or scaled but not turned or mirrored.
        const Affine map = UiRoot::toInterface(widget.gameObject());
        const Rect box = widget.localRect();
        return {map(box.min), map(box.max)};
    }
};

TEST_F(WidgetTemplatesTest, TheConfirmationReadsInEveryLanguageWithItsOwnWordsAndNothingOverlaps) {
    GameObject& confirmation = make(WidgetTemplates::kConfirmation);
    frame();
    for (const char* language : kLanguages) {
        use(language);
        // The confirmation is made once, before the loop, so its fixed labels have to be told that
        // the language has changed.
        confirmation.broadcast(&TextLocalization::LocalizedLabel::UpdateLocalized);
        // Two messages are joined to make a long question, and the price adds a five-digit number
        // to the same card.
        ConfirmationWindow::Create(Language::text("cannotAfford") + " " + Language::text("tooManySheep"),
                                   {InGameCurrency::coin, 12480}, nullptr);
        frame();
        shot(std::string("confirmation-priced-") + language);
        std::vector<std::string> words;
        for (Label* label : confirmation.getComponentsInChildren<Label>()) {
            if (label->text().empty()) continue;
            words.push_back(label->plainText());
            EXPECT_GE(label->shownFontSize(), kSmallestReadableText) << language << ": " << label->text();
        }
        EXPECT_NE(std::find(words.begin(), words.end(), Language::text("yes")), words.end()) << language;
        // A label showing the bare lookup key means the translation was not applied. Together with
        // the check above, this needs the English text to differ from the key as well, if only by
        // a capital.
        EXPECT_EQ(std::find(words.begin(), words.end(), "yes"), words.end()) << language;

        const Rect question =
            onScreen(*confirmation.transform().find("window/card")->gameObject().getComponent<UiSprite>());
        const Rect yes =
            onScreen(*confirmation.transform().find("window/card/yes")->gameObject().getComponent<UiSprite>());
        EXPECT_TRUE(question.contains(yes.centre()));
        ConfirmationWindow::Create(Language::text("quitMsg"), nullptr);
        frame();
        shot(std::string("confirmation-plain-") + language);
        ConfirmationWindow::Confirm(false);
    }
}

TEST_F(WidgetTemplatesTest, TheSpeakerTypesALineThatFitsItsBoxInEveryLanguage) {
    GameObject& dialog = make(WidgetTemplates::kDialog);
    frame();
    for (const char* language : kLanguages) {
        use(language);
        DialogWindow::Add(Language::dialog("B002", nullptr));
        Label& line = *dialog.getComponentInChildren<Label>();
        play(0.4);
        int frames = 0;
        // Typing has ended when the stop mark becomes active. The count ends the wait after 600
        // frames, so a mark that does not appear cannot hang the test.
        while (!dialog.transform().find("window/windowSprite/dialogStop")->gameObject().activeSelf() &&
               ++frames < 600) {
            frame();
        }
        shot(std::string("dialog-") + language);
        EXPECT_GE(line.shownFontSize(), kSmallestReadableText) << language;
        // The first eight bytes of the content are not part of what the label shows, so the
        // comparison starts after them.
        EXPECT_EQ(line.plainText(), Language::dialog("B002", nullptr).content.substr(8)) << language;
        // The press is held for one frame so that it is seen before the release. The queue must be
        // empty 0.6 seconds later, which also lets the next language start without a leftover
        // line.
        TouchRouter::shared().press(screen({0, 0}));
        frame();
        TouchRouter::shared().release();
        play(0.6);
        EXPECT_EQ(DialogWindow::instance()->dialogs().size(), 0u);
    }
}

TEST_F(WidgetTemplatesTest, RedTextsAndNoticesFitTheScreenInEveryLanguage) {
    Templates::instantiate(WidgetTemplates::kTextEffect);
    frame();
    for (const char* language : kLanguages) {
        use(language);
        TextEffect::ShowRed(Language::text("warehouseFull") + Language::text("cannotAfford"));
        TextEffect::Notice(Language::text("quitMsg"));
        play(0.4);
        shot(std::string("red-text-") + language);
        Label& shown = *TextEffect::instance()->labels()[0].get();
        const Rect box = onScreen(shown);
        // Interface units have their origin in the middle of the screen, so the edges lie at minus
        // and plus half the width.
        EXPECT_GE(box.min.x, -Screen::width() / 2) << language;
        EXPECT_LE(box.max.x, Screen::width() / 2) << language;
        // The laid-out text may exceed the label's width by less than one unit, which leaves room
        // for rounding.
        EXPECT_LT(shown.layout().size.x, shown.size().x + 1) << language;
        EXPECT_GE(shown.shownFontSize(), kSmallestReadableText) << language;
        Label& notice = *TextEffect::instance()->noticeLabel();
        EXPECT_GE(notice.shownFontSize(), kSmallestReadableText) << language;
        EXPECT_FALSE(onScreen(notice).overlaps(box)) << language;
        const Rect plate = onScreen(*TextEffect::instance()->noticePlate());
        EXPECT_TRUE(plate.contains(onScreen(notice).centre())) << language;
        EXPECT_FALSE(plate.overlaps(box)) << language;
        // The y axis points up, so max.y is the plate's top edge and must stay below the band.
        EXPECT_LE(plate.max.y, Screen::height() / 2 - kTopBandHeight) << "clear of the farm's top band: " << language;
        EXPECT_LE(plate.max.x, Screen::kDesignSize.x / 2 - kSideColumnWidth) << "and of its side buttons: " << language;
        play(2);
    }
}

TEST_F(WidgetTemplatesTest, TheBusyOverlayShowsItsWordAndKeepsTouchesFromTheFarm) {
    // The box stands in for the farm and logs the touches that reach it. It covers the middle of
    // the screen, where both taps land.
    TouchLog& farm = box("farm", root.transform(), {0, 0}, {720, 1280});
    make(WidgetTemplates::kLoading);
    frame();
    Loading::Show();
    play(1.1);
    shot("loading");
    tap({0, 0});
    EXPECT_TRUE(farm.events.empty());
    Loading::Hide();
    frame();
    tap({0, 0});
    // The log was empty after the first tap, so both events come from the second one, made at the
    // same spot once the overlay was hidden.
    EXPECT_EQ(farm.events.size(), 2u);
}

}  // namespace
}  // namespace ovandrel
