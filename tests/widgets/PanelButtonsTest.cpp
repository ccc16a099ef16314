/*
 * Checks the buttons and helpers that open, close and switch panels. Tests build panels and
 * touchable buttons under the root, act by tapping screen positions or calling the components
 * directly, then look at which objects are active, which sprites show and how many click sounds
 * were heard. The sound list tells a tap from a silent switch made in code. The panel that is open
 * is shared static state in OpenPanelButton, so opening one closes the one before it.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/scripted/ScriptedAlerts.h"
#include "platform/scripted/ScriptedBrowser.h"
#include "ui/Button.h"
#include "widgets/ButtonGeneric.h"
#include "widgets/ButtonRadioSwitchPanel.h"
#include "widgets/ButtonSwitchPanel.h"
#include "widgets/ButtonURL.h"
#include "widgets/CloseParentObject.h"
#include "widgets/DefaultButton.h"
#include "widgets/DefaultPanelSelect.h"
#include "widgets/IRadioSwitch.h"
#include "widgets/OpenPanelButton.h"
#include "widgets/OpenSiblingPanel.h"
#include "widgets/WidgetServices.h"

namespace ovandrel {
namespace {

// Counts how often its object was shown.
class ShowCounter : public Component {
public:
    // Tells a panel that was hidden and shown again from one that simply stayed open, which
    // activeSelf cannot.
    int shown = 0;

protected:
    void onEnable() override { ++shown; }
};

// A paged panel that remembers the page it was told to show.
class Pages : public Component, public IRadioSwitch {
public:
    void SetPanel(int idx) override { page = idx; }
    // Stays at -1 until a tab names a page.
    int page = -1;
};

class PanelButtonsTest : public WidgetFixture {
protected:
    GameObject& panel(const std::string& name) {
        GameObject& object = child(name, root.transform());
        object.addComponent<ShowCounter>();
        // Hidden only after the counter is added, so a count may already have been made; tests
        // compare with an earlier reading and not with zero.
        object.setActive(false);
        return object;
    }

    /// A button of 200 by 100 at `at` that takes touches.
    GameObject& button(const std::string& name, Transform& parent, Vec2 at) {
        GameObject& object = child(name, parent);
        object.transform().setLocalPosition({at, 0});
        object.addComponent<UiSprite>().setSize({200, 100});
        object.addComponent<TouchArea>();
        return object;
    }

    static int shown(GameObject& object) { return object.getComponent<ShowCounter>()->shown; }
};

TEST_F(PanelButtonsTest, OnePanelIsOpenAtATime) {
    GameObject& mail = panel("mail");
    GameObject& shop = panel("shop");
    OpenPanelButton::Open(&mail);
    OpenPanelButton::Open(&shop);
    EXPECT_FALSE(mail.activeSelf());
    EXPECT_TRUE(shop.activeSelf());
    EXPECT_EQ(OpenPanelButton::activePanel(), &shop);

    const int before = shown(shop);
    OpenPanelButton::Open(&shop);  // hidden and shown again, so that it fills itself afresh
    EXPECT_EQ(shown(shop), before + 1);
    OpenPanelButton::Open(nullptr);
    EXPECT_FALSE(shop.activeSelf());
    EXPECT_EQ(OpenPanelButton::activePanel(), nullptr);
    // Closing when nothing is open must change nothing, and above all not show the last panel
    // again.
    OpenPanelButton::Open(nullptr);
    EXPECT_EQ(shown(shop), before + 1);

    OpenPanelButton::Open(&mail);
    // The open panel is destroyed without being closed first; the record of it must then read as
    // null and not point at a dead object.
    mail.destroy();
    frame();
    EXPECT_EQ(OpenPanelButton::activePanel(), nullptr);
}

TEST_F(PanelButtonsTest, AnOpenButtonClosesTheLastPanelOpensItsOwnOnItsTabAndClicksForBoth) {
    GameObject& mail = panel("mail");
    GameObject& shop = panel("shop");
    GameObject& feedPage = child("feeds", shop.transform());
    GameObject& tabObject = button("feedTab", shop.transform(), {0, 300});
    ButtonRadioSwitchPanel& tab = tabObject.addComponent<ButtonRadioSwitchPanel>();
    tab.setParts(*tabObject.getComponent<UiSprite>(), feedPage);
    // Hidden by itself, so opening the shop alone would not show it; the button has to switch its
    // tab on.
    feedPage.setActive(false);
    GameObject& open = button("openShop", root.transform(), {0, -400});
    open.addComponent<OpenPanelButton>().setTarget(&shop, &tab);
    OpenPanelButton::Open(&mail);
    frame();

    // The press is held so that the tint can be read before the release sets off the action.
    TouchRouter::shared().press(screen({0, -400}));
    EXPECT_EQ(open.getComponent<UiSprite>()->color(), Button::kPressedTint);
    TouchRouter::shared().release();
    EXPECT_EQ(open.getComponent<UiSprite>()->color(), kWhite);
    EXPECT_FALSE(mail.activeSelf());
    EXPECT_TRUE(shop.activeSelf());
    EXPECT_TRUE(feedPage.activeSelf());
    // One click belongs to the open button and one to the tab it switches on.
    EXPECT_EQ(sounds, (std::vector<std::string>{"Click", "Click"}));
}

TEST_F(PanelButtonsTest, TabsShowTheirPagesAndAControllerTabSwitchedOffLeavesItsPage) {
    GameObject& gallery = child("gallery", root.transform());
    Pages& pages = gallery.addComponent<Pages>();
    std::vector<ButtonRadioSwitchPanel*> group;
    for (int stars = 0; stars < 3; ++stars) {
        // Centres at -220, 0 and 220 leave 20 between buttons 200 wide, so a tap hits exactly one.
        GameObject& tabObject = button("stars" + std::to_string(stars), gallery.transform(), {stars * 220.f - 220, 0});
        ButtonRadioSwitchPanel& tab = tabObject.addComponent<ButtonRadioSwitchPanel>();
        // This kind does not show or hide a page object; it passes ctrlrIdx to the SetPanel of the
        // Pages on the object given in setParts.
        tab.type = ButtonRadioSwitchPanel::RadioSwitchType::Controller;
        tab.activeSprite = "Art/UI/tabOn.svg";
        tab.inactiveSprite = "Art/UI/tabOff.svg";
        // Numbered from 1, so the third tab, tapped below, asks for page 3.
        tab.ctrlrIdx = stars + 1;
        tab.setParts(*tabObject.getComponent<UiSprite>(), gallery);
        group.push_back(&tab);
    }
    // A second loop, because the group is complete only after all the tabs have been made.
    for (ButtonRadioSwitchPanel* each : group) each->setSiblings(group);  // a tab among its own siblings is fine
    frame();

    tap({220, 0});
    EXPECT_EQ(pages.page, 3);
    EXPECT_EQ(sounds.size(), 1u);
    group[0]->switchOn();
    EXPECT_EQ(pages.page, 1);
    EXPECT_EQ(sounds.size(), 1u);  // silently
    // Switching off changes the tab's look but has no page to go back to, so page 1 stays.
    group[0]->switchOff();
    EXPECT_EQ(pages.page, 1);
    std::vector<std::string> looks;
    looks.reserve(group.size());
    for (ButtonRadioSwitchPanel* each : group)
        looks.push_back(each->gameObject().getComponent<UiSprite>()->spriteName());
    // The third tab, on since the tap, was switched off as a sibling when the first came on, so
    // now none is on.
    EXPECT_EQ(looks, (std::vector<std::string>(3, "Art/UI/tabOff.svg")));
}

TEST_F(PanelButtonsTest, AGenericButtonActsOnATapAndNotWhenDraggedAway) {
    GameObject& object = button("generic", root.transform(), {0, 0});
    UiSprite& face = *object.getComponent<UiSprite>();
    // An uneven colour with half alpha, so that restoring plain white or full alpha would be
    // noticed.
    face.setColor({0.8f, 0.6f, 0.4f, 0.5f});
    ButtonGeneric& generic = object.addComponent<ButtonGeneric>();
    std::vector<std::string> heard;
    // Records how many sounds came before it; a value of 1 shows that the click is played ahead of
    // the callbacks.
    generic.onClick.connect([&] { heard.push_back("first after " + std::to_string(sounds.size())); });
    generic.onClick.connect([&] { heard.push_back("second"); });
    frame();

    TouchRouter::shared().press(screen({0, 0}));
    // Each colour channel is halved, 0.8 to 0.4 for instance, while alpha goes to 1.
    EXPECT_EQ(face.color(), (Color{0.4f, 0.3f, 0.2f, 1}));
    // The face reaches only 50 above its centre, so at 200 the finger is well off it and the
    // release counts as no tap.
    TouchRouter::shared().moveTo(screen({0, 200}));
    TouchRouter::shared().release();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(face.color(), (Color{0.8f, 0.6f, 0.4f, 0.5f}));

    tap({0, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"first after 1", "second"}));
}

TEST_F(PanelButtonsTest, DefaultsPickTheirPanelOrTabEachTimeTheyShow) {
    GameObject& holder = child("pages", root.transform());
    GameObject& first = child("first", holder.transform());
    GameObject& second = child("second", holder.transform());
    GameObject& third = child("third", holder.transform());
    second.setActive(false);
    // Hidden while the component is added and given its default, so the choice is first made when
    // the holder is shown.
    holder.setActive(false);
    holder.addComponent<DefaultPanelSelect>().setDefault(second);
    holder.setActive(true);
    EXPECT_EQ((std::vector<bool>{first.activeSelf(), second.activeSelf(), third.activeSelf()}),
              (std::vector<bool>{false, true, false}));
    // Makes two pages active at once, to show that the others are only hidden when the default
    // itself has to be opened.
    first.setActive(true);
    holder.setActive(false);
    holder.setActive(true);  // the default already shows: the others stay as they were
    EXPECT_TRUE(first.activeSelf());

    GameObject& page = child("page", root.transform());
    page.setActive(false);
    GameObject& tabObject = button("tab", root.transform(), {0, 0});
    tabObject.setActive(false);
    // With its type left as it is, this tab shows the page object directly and needs no SetPanel.
    tabObject.addComponent<ButtonRadioSwitchPanel>().setParts(*tabObject.getComponent<UiSprite>(), page);
    tabObject.addComponent<DefaultButton>();
    tabObject.setActive(true);
    EXPECT_TRUE(page.activeSelf());
    // DefaultButton switches the tab on with the same sound as a tap.
    EXPECT_EQ(sounds, std::vector<std::string>{"Click"});

    // A panel that opens on its first tab, silently, or else on its first page.
    GameObject& otherPage = child("otherPage", root.transform());
    otherPage.setActive(false);
    GameObject& opener = child("opener", root.transform());
    opener.setActive(false);
    OpenSiblingPanel& sibling = opener.addComponent<OpenSiblingPanel>();
    sibling.setSibling(otherPage);
    opener.setActive(true);
    EXPECT_TRUE(otherPage.activeSelf());
    // Both pages start hidden for the second round, so whichever is active afterwards was opened
    // by the opener.
    page.setActive(false);
    opener.setActive(false);
    // Once a default tab is set it takes the place of the sibling page, which then stays closed.
    sibling.setDefaultButton(*tabObject.getComponent<ButtonRadioSwitchPanel>());
    otherPage.setActive(false);
    opener.setActive(true);
    EXPECT_TRUE(page.activeSelf());
    EXPECT_FALSE(otherPage.activeSelf());
    // Still the one click from DefaultButton, so the opener switched the tab on without a sound.
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(PanelButtonsTest, SmallButtonsCloseSwitchAndOpenLinks) {
    ScriptedBrowser browser;
    ScriptedAlerts alerts;
    WidgetServices::use(browser, alerts, [] {});
    GameObject& profile = child("profile", root.transform());
    GameObject& settings = child("settings", root.transform());
    settings.setActive(false);
    // Centres 250 apart keep buttons 200 wide from overlapping.
    button("close", profile.transform(), {-250, 0}).addComponent<CloseParentObject>();
    button("toSettings", profile.transform(), {0, 0}).addComponent<ButtonSwitchPanel>().setTarget(settings);
    button("page", profile.transform(), {250, 0}).addComponent<ButtonURL>().URL = "https://example.org/terms";
    frame();

    // The link goes first because the next tap hides the profile, and its buttons with it.
    tap({250, 0});
    EXPECT_EQ(browser.opened, std::vector<std::string>{"https://example.org/terms"});
    tap({0, 0});
    EXPECT_FALSE(profile.activeSelf());
    EXPECT_TRUE(settings.activeSelf());
    // The close button sits on the profile, so the panel has to be shown again before it can be
    // tapped.
    profile.setActive(true);
    tap({-250, 0});
    EXPECT_FALSE(profile.activeSelf());
    // One click for each of the three taps, whatever the button does.
    EXPECT_EQ(sounds.size(), 3u);
    // The browser and alerts are locals of this test, so the shared services are cleared before
    // they are destroyed.
    WidgetServices::clear();
}

}  // namespace
}  // namespace ovandrel
