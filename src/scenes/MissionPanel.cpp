/*
 * Builds the panel's objects once, under the transform it is given, and leaves the running to the
 * components it attaches. The missions page holds a card and a grid of replay buttons, whose
 * objects go into the MissionTab on the panel itself; the diary page is a scrolling label fed
 * through TextList and LogTab. A row of two tabs is built after both pages, because each tab's
 * switch needs its page. Positions are offsets from the parent's centre, so most constants here
 * are derived from one another and move together.
 */
#include "scenes/MissionPanel.h"

#include <array>
#include <string>

#include "economy/missions/MissionTab.h"
#include "engine/GameObject.h"
#include "flow/tutorial/ReplayButton.h"
#include "scenes/SceneParts.h"
#include "scenes/SocialLayout.h"
#include "scenes/Theme.h"
#include "ui/Label.h"
#include "ui/TextList.h"
#include "ui/UiSprite.h"
#include "widgets/ButtonRadioSwitchPanel.h"
#include "widgets/LogTab.h"
#include "widgets/OpenSiblingPanel.h"

namespace ovandrel {
namespace {

constexpr Vec2 kPanelSize{640, 1080};
// The width both pages build on: the panel less its padding on both sides, and 12 more units at
// each side.
constexpr float kInner = kPanelSize.x - 2 * Theme::kPadding - 24;

// The tabs of the missions and of the farm diary across the top, each page below them.
constexpr float kTabsAt = 420;
// Both pages take this offset, so the card, heading and grid positions below count from 70 units
// under the content's centre.
constexpr float kPageAt = -70;
constexpr Vec2 kDiarySize{kInner, 800};
constexpr float kDiaryAt = -20;

// The mission card at the top, the replay heading and the grid of replays below it, from the content's centre.
constexpr Vec2 kCardSize{kInner, 330};
constexpr float kCardAt = 250;
constexpr float kCardIcon = 72;
// The width left beside the icon once three paddings are taken off: left of the icon, between icon
// and text, and right of the text.
constexpr Vec2 kMissionTextBox{kCardSize.x - kCardIcon - 3 * Theme::kPadding, 200};
constexpr float kMissionTextAt = 50;
constexpr Vec2 kQuestlogSize{300, Theme::kButtonHeight};
// Keeps the button's lower edge 20 units above the card's: the card's bottom is at -165, so the
// button spans from -145 upwards whatever its height.
constexpr float kQuestlogAt = -kCardSize.y / 2 + Theme::kButtonHeight / 2 + 20;
constexpr float kHeadingAt = 30;
constexpr float kHeadingHeight = 40;
constexpr float kGridTop = -50;
constexpr float kGridGap = 16;
// Two columns and the one gap between them fill the inner width exactly.
constexpr float kReplayWidth = (kInner - kGridGap) / 2;
constexpr float kReplayText = Theme::kBodyText;
constexpr float kReplayLineHeight = 40;

// The order matters: a key's index is also its slot in the tab's replayButtons and the number cast
// to ReplayEnum. A new key must keep all three in step, and a seventh would start a fourth row.
constexpr std::array<const char*, 6> kReplayKeys{"replayTut1", "replayTut2", "replayTut3",
                                                 "replayTut4", "replayTut5", "replayTut6"};

// Serves both the card's button and the grid's. No click handler is connected here; the type
// stored on the ReplayButton is what tells one button from another. The key is a text key, not the
// text to show.
GameObject& replayButton(Transform& parent, std::string name, const char* key, ReplayEnum type,
                         Theme::ButtonColour colour, Vec2 size, Vec2 at) {
    Theme::FaceParts face = SceneParts::face(parent, std::move(name), colour, size, key, at);
    // A box one line high: a long title shrinks its letters rather than break a word.
    face.label.setSize({size.x - 2 * Theme::kPadding, kReplayLineHeight});
    face.label.setFontSize(kReplayText);
    face.label.setOverflow(Overflow::shrinkContent);
    face.object.addComponent<ReplayButton>().type = type;
    return face.object;
}

// Fills the tab's missionText itself but returns the button, which the caller has to store in its
// slot.
GameObject& missionCard(Transform& content, MissionTab& tab) {
    UiSprite& card = SceneParts::well(content, "missionCard", kCardSize, "card");
    Transform& inside = card.transform();
    inside.setLocalPosition({0, kCardAt, 0});
    // The icon's left edge stands one padding inside the card, and its top lines up with the top
    // of the text box: 50 + 100 - 36 puts its centre at 114 and its top at 150.
    SceneParts::picture(
        inside, "missionIcon", "Art/Icons/mission.svg",
        {-kCardSize.x / 2 + Theme::kPadding + kCardIcon / 2, kMissionTextAt + kMissionTextBox.y / 2 - kCardIcon / 2},
        kCardIcon);
    Label& text = Theme::label(inside, "missionText", "", Theme::kBodyText, kMissionTextBox);
    // Shifting the centre right by half the icon and half a padding leaves one padding clear at
    // the card's right edge and one between icon and text.
    text.transform().setLocalPosition({kCardIcon / 2 + Theme::kPadding / 2, kMissionTextAt, 0});
    text.setMarkup(true);
    text.setAlignment(TextAlign::left);
    text.setOverflow(Overflow::shrinkContent);
    tab.missionText = text;
    return replayButton(inside, "replayMission", "replayMission", ReplayEnum::questlog, Theme::ButtonColour::yellow,
                        kQuestlogSize, {0, kQuestlogAt});
}

// The farm log as it stands each time the page opens, in a well that scrolls; a quiet line while it is empty.
GameObject& diaryPage(Transform& parent) {
    GameObject& page = SceneParts::placed(parent, "diaryPage", {0, kPageAt});
    Transform& inside = page.transform();
    GameObject& well = SceneParts::placed(inside, "diaryWell", {0, kDiaryAt});
    // The well is 16 units larger than the diary size and the list below 16 smaller, so the
    // scrolled text stays 16 units inside the well on each side.
    Theme::sprite(well, "card", kDiarySize + Vec2(16, 16));
    Label& empty = SceneParts::text(inside, "diaryEmpty", "farmLogEmpty", Theme::kBodyText, {kDiarySize.x - 48, 120},
                                    {0, kDiaryAt});
    empty.setColor(Theme::kTextSoft);
    SocialLayout::List log = SocialLayout::scrollList(inside, "diaryLog", kDiarySize - Vec2(16, 16), {0, kDiaryAt});
    Label& lines = Theme::label(log.object.transform(), "diaryText", "", Theme::kBodyText, {kDiarySize.x - 48, 0});
    // The list is 784 units high, so 392 is its upper edge. The label starts there with a box of
    // no height.
    lines.transform().setLocalPosition({0, (kDiarySize.y - 16) / 2, 0});
    lines.setAlignment(TextAlign::left);
    // Unlike the mission text, log entries are shown literally, even where they contain markup
    // characters.
    lines.setMarkup(false);
    TextList& list = log.object.addComponent<TextList>();
    list.setLabel(lines);
    LogTab& tab = log.object.addComponent<LogTab>();
    tab.setTextList(list);
    tab.setEmptyNote(empty.gameObject());
    return page;
}

// Two tabs that switch between the pages; the missions show first each time the panel opens.
void addTabs(Transform& content, GameObject& panel, GameObject& missions, GameObject& diary) {
    Theme::TabParts row = Theme::tabs(content, "missionTabs", kInner, {"", ""});
    row.row.transform().setLocalPosition({0, kTabsAt, 0});
    const std::array<std::pair<const char*, GameObject*>, 2> pages{{{"missions", &missions}, {"farmLog", &diary}}};
    // Collected first and linked after the loop, since each switch needs a pointer to the other
    // one.
    std::array<ButtonRadioSwitchPanel*, 2> switches{};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Theme::ButtonParts& each = row.tabs[i];
        each.object.setName(std::string(pages[i].first) + "Tab");
        SceneParts::localize(each.label, pages[i].first);
        each.label.setOverflow(Overflow::shrinkContent);
        // The tab shows its page itself, on press.
        each.button.destroy();
        auto& radio = each.object.addComponent<ButtonRadioSwitchPanel>();
        radio.activeSprite = Theme::tabOn();
        radio.inactiveSprite = Theme::tabOff();
        // The face is the sprite that swaps between the on and off looks; the second argument is
        // the page this tab stands for.
        radio.setParts(each.face, *pages[i].second);
        switches[i] = &radio;
    }
    switches[0]->setSiblings({switches[1]});
    switches[1]->setSiblings({switches[0]});
    // The first entry of pages is the default, so reordering that array also changes which page
    // opens.
    panel.addComponent<OpenSiblingPanel>().setDefaultButton(*switches[0]);
}

}  // namespace

GameObject& addMissionPanel(Transform& panels) {
    Theme::PanelParts parts = Theme::panel(panels, "missionPanel", kPanelSize, "");
    SceneParts::localize(parts.title, "missions");
    GameObject& missions = SceneParts::placed(parts.content, "missionPage", {0, kPageAt});
    Transform& content = missions.transform();
    MissionTab& tab = parts.object.addComponent<MissionTab>();

    // The loop below writes slots 0 to 5, so kMissionSlot must be a different index or the card's
    // button would be replaced there.
    tab.replayButtons[MissionTab::kMissionSlot] = missionCard(content, tab);
    Label& heading = SceneParts::text(content, "replayHeading", "replayHeading", Theme::kBodyText,
                                      {kInner, kHeadingHeight}, {0, kHeadingAt});
    heading.setColor(Theme::kTextSoft);

    for (std::size_t i = 0; i < kReplayKeys.size(); ++i) {
        const std::size_t line = i / 2;
        const float column = static_cast<float>(i % 2) * 2 - 1;
        const float row = static_cast<float>(line);
        // Neighbouring centres are one width and one gap apart, half of that to each side of the
        // middle. The first row's upper edge lies at kGridTop, and each further row is a button
        // height and a gap lower.
        const Vec2 at{column * (kReplayWidth + kGridGap) / 2,
                      kGridTop - Theme::kButtonHeight / 2 - row * (Theme::kButtonHeight + kGridGap)};
        tab.replayButtons[i] =
            replayButton(content, "replay" + std::to_string(i + 1), kReplayKeys[i], static_cast<ReplayEnum>(i),
                         Theme::ButtonColour::cream, {kReplayWidth, Theme::kButtonHeight}, at);
    }

    // The diary page is created while the arguments are evaluated, so it exists before its tab is
    // wired to it.
    addTabs(parts.content, parts.object, missions, diaryPage(parts.content));
    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
