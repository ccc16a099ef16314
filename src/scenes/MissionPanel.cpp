#include "scenes/MissionPanel.h"

#include <array>
#include <string>

#include "economy/missions/MissionTab.h"
#include "engine/GameObject.h"
#include "flow/tutorial/ReplayButton.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

constexpr Vec2 kPanelSize{640, 940};
constexpr float kInner = kPanelSize.x - 2 * Theme::kPadding - 24;

// The mission card at the top, the replay heading and the grid of replays below it, from the content's centre.
constexpr Vec2 kCardSize{kInner, 330};
constexpr float kCardAt = 250;
constexpr float kCardIcon = 72;
constexpr Vec2 kMissionTextBox{kCardSize.x - kCardIcon - 3 * Theme::kPadding, 200};
constexpr float kMissionTextAt = 50;
constexpr Vec2 kQuestlogSize{300, Theme::kButtonHeight};
constexpr float kQuestlogAt = -kCardSize.y / 2 + Theme::kButtonHeight / 2 + 20;
constexpr float kHeadingAt = 30;
constexpr float kHeadingHeight = 40;
constexpr float kGridTop = -50;
constexpr float kGridGap = 16;
constexpr float kReplayWidth = (kInner - kGridGap) / 2;
constexpr float kReplayText = Theme::kBodyText;
constexpr float kReplayLineHeight = 40;

constexpr std::array<const char*, 6> kReplayKeys{"replayTut1", "replayTut2", "replayTut3",
                                                 "replayTut4", "replayTut5", "replayTut6"};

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

GameObject& missionCard(Transform& content, MissionTab& tab) {
    UiSprite& card = SceneParts::well(content, "missionCard", kCardSize, "card");
    Transform& inside = card.transform();
    inside.setLocalPosition({0, kCardAt, 0});
    SceneParts::picture(
        inside, "missionIcon", "Art/Icons/mission.svg",
        {-kCardSize.x / 2 + Theme::kPadding + kCardIcon / 2, kMissionTextAt + kMissionTextBox.y / 2 - kCardIcon / 2},
        kCardIcon);
    Label& text = Theme::label(inside, "missionText", "", Theme::kBodyText, kMissionTextBox);
    text.transform().setLocalPosition({kCardIcon / 2 + Theme::kPadding / 2, kMissionTextAt, 0});
    text.setMarkup(true);
    text.setAlignment(TextAlign::left);
    text.setOverflow(Overflow::shrinkContent);
    tab.missionText = text;
    return replayButton(inside, "replayMission", "replayMission", ReplayEnum::questlog, Theme::ButtonColour::yellow,
                        kQuestlogSize, {0, kQuestlogAt});
}

}  // namespace

GameObject& addMissionPanel(Transform& panels) {
    Theme::PanelParts parts = Theme::panel(panels, "missionPanel", kPanelSize, "");
    SceneParts::localize(parts.title, "missions");
    Transform& content = parts.content;
    MissionTab& tab = parts.object.addComponent<MissionTab>();

    tab.replayButtons[MissionTab::kMissionSlot] = missionCard(content, tab);
    Label& heading = SceneParts::text(content, "replayHeading", "replayHeading", Theme::kBodyText,
                                      {kInner, kHeadingHeight}, {0, kHeadingAt});
    heading.setColor(Theme::kTextSoft);

    for (std::size_t i = 0; i < kReplayKeys.size(); ++i) {
        const std::size_t line = i / 2;
        const float column = static_cast<float>(i % 2) * 2 - 1;
        const float row = static_cast<float>(line);
        const Vec2 at{column * (kReplayWidth + kGridGap) / 2,
                      kGridTop - Theme::kButtonHeight / 2 - row * (Theme::kButtonHeight + kGridGap)};
        tab.replayButtons[i] =
            replayButton(content, "replay" + std::to_string(i + 1), kReplayKeys[i], static_cast<ReplayEnum>(i),
                         Theme::ButtonColour::cream, {kReplayWidth, Theme::kButtonHeight}, at);
    }

    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
