#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/scripted/ScriptedAlerts.h"
#include "platform/scripted/ScriptedBrowser.h"
#include "widgets/AndroidQuitDialog.h"
#include "widgets/LanguageButton.h"
#include "widgets/NametagOptionButt.h"
#include "widgets/SettingsChoices.h"
#include "widgets/WidgetServices.h"

namespace ovandrel {
namespace {

// A settings panel that shows the chosen option white and the others grey, as the real one does.
class FakeSettings : public Component, public SettingsChoices {
public:
    void setNametag(int on) override {
        nametag = on;
        for (auto* each : gameObject().getComponentsInChildren<NametagOptionButt>()) {
            each->gameObject().getComponent<UiSprite>()->setColor(each->on == on ? kWhite : kGrey);
        }
    }
    void chooseLanguage(const std::string& lang) override { language = lang; }

    // Neither option uses -1 (they are 0 and 1), so an untouched panel can be told from a chosen
    // 0.
    int nametag = -1;
    std::string language;
};

class SettingsAndBackKeyTest : public WidgetFixture {
protected:
    SettingsAndBackKeyTest() {
        WidgetServices::use(browser, alerts, [this] { ++quits; });
    }
    // This body runs before browser and alerts are destroyed, so the services let go of them, and
    // of the callback holding this, while all still exist.
    ~SettingsAndBackKeyTest() override { WidgetServices::clear(); }

    void back() {
        engine.input().push({.kind = InputEvent::Kind::back});
        frame();
    }

    ScriptedBrowser browser;
    ScriptedAlerts alerts;
    int quits = 0;
};

TEST_F(SettingsAndBackKeyTest, AnOptionClicksOnceAndThePanelShowsItChosen) {
    GameObject& panel = child("settings", root.transform());
    FakeSettings& settings = panel.addComponent<FakeSettings>();
    std::vector<UiSprite*> faces;
    for (int on = 0; on < 2; ++on) {
        GameObject& option = child("nametag" + std::to_string(on), panel.transform());
        // Option 0 lands at x -100 and option 1 at 100; at 150 wide they leave a gap of 50, so a
        // touch at 100 meets option 1 alone.
        option.transform().setLocalPosition({on * 200.0f - 100, 0, 0});
        faces.push_back(&option.addComponent<UiSprite>());
        faces.back()->setSize({150, 100});
        option.addComponent<TouchArea>();
        option.addComponent<NametagOptionButt>().on = on;
    }
    GameObject& japanese = child("jp", panel.transform());
    japanese.transform().setLocalPosition({0, -200, 0});
    japanese.addComponent<UiSprite>().setSize({150, 100});
    japanese.addComponent<TouchArea>();
    japanese.addComponent<LanguageButton>().lang = "jp";
    frame();

    // Press and release are separate so that the tint can be read in between; after the release
    // setNametag(1) paints over it.
    TouchRouter::shared().press(screen({100, 0}));
    EXPECT_EQ(faces[1]->color(), Button::kPressedTint);
    TouchRouter::shared().release();
    EXPECT_EQ(sounds, std::vector<std::string>{"Click"});
    EXPECT_EQ(settings.nametag, 1);
    EXPECT_EQ(faces[1]->color(), kWhite);
    EXPECT_EQ(faces[0]->color(), kGrey);
    tap({0, -200});
    EXPECT_EQ(settings.language, "jp");
}

TEST_F(SettingsAndBackKeyTest, TheBackKeyAsksOnceToQuitOnlyAfterTheFarmWasReached) {
    back();
    EXPECT_TRUE(alerts.shown.empty());
    AndroidQuitDialog::SetActive(true);
    back();
    // The first question is still unanswered, so this key must add no second one.
    back();
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].alert.title, "quitTitle");
    alerts.shown[0].answer(false);
    EXPECT_EQ(quits, 0);
    // A refusal must leave the handler ready to ask again. Answered alerts stay in the list, so
    // the new one is at index 1.
    back();
    ASSERT_EQ(alerts.shown.size(), 2u);
    alerts.shown[1].answer(true);
    EXPECT_EQ(quits, 1);

    engine.scenes().create("another");
    AndroidQuitDialog::SetActive(true);  // no second handler
    // One key may add one alert, from 2 to 3; a second handler would make it 4.
    back();
    EXPECT_EQ(alerts.shown.size(), 3u);
}

}  // namespace
}  // namespace ovandrel
