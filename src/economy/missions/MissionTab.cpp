#include "economy/missions/MissionTab.h"

#include <string>

#include "base/NumberFormat.h"
#include "economy/missions/OvanderMission.h"
#include "engine/GameObject.h"
#include "state/Dialog.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/Label.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

/// From this stage on the replay button of the same place shows: the first always, the last once the tutorial is
/// over.
constexpr std::array<int, 6> kReplayFromStage{0, 2, 3, 7, 9, 12};

/// Before the first stage's hint the player is still greeted by the dialogue itself, and the tab says nothing.
constexpr int kFirstHintStage = 1;
constexpr int kLastHintStage = 11;

/// The lines that tell what the stage asks of the player, from the first hinted stage on.
constexpr std::array<std::array<const char*, 2>, kLastHintStage - kFirstHintStage + 1> kHints{{
    {"B023", nullptr},
    {"B027", nullptr},
    {"B035", "B036"},
    {"B035", "B036"},
    {"B035", "B036"},
    {"B042", "B043"},
    {"B045", nullptr},
    {"B047", nullptr},
    {"B049", nullptr},
    {"B067", nullptr},
    {"B068", nullptr},
}};

std::string lineText(const char* id) {
    std::string content = Language::dialog(id, nullptr).content;
    const std::string_view colour = Dialog::kSpeakerColour;
    if (content.starts_with(colour)) content.erase(0, colour.size());
    return content;
}

}  // namespace

void MissionTab::onEnable() {
    const SaveData& save = SaveData::instance();
    for (std::size_t i = 0; i < kReplayFromStage.size(); ++i) {
        if (GameObject* button = replayButtons[i].get()) button->setActive(save.tutorialStage >= kReplayFromStage[i]);
    }
    if (GameObject* questlog = replayButtons[kMissionSlot].get())
        questlog->setActive(save.currentMission != OvanderMissionEnum::none);
    if (Label* label = missionText.get()) label->setText(text());
}

std::string MissionTab::text() {
    const SaveData& save = SaveData::instance();
    if (save.currentMission != OvanderMissionEnum::none) return missionLine();
    return hint(save.tutorialStage);
}

std::string MissionTab::missionLine() {
    const SaveData& save = SaveData::instance();
    const OvanderMission::Mission* mission = OvanderMission::info(save.currentMission);
    const std::string name = mission ? mission->name : "";
    return std::string(Dialog::kSpeakerColour) + "【" + Language::text(OvanderMission::category(save.currentMission)) +
           "】\n" + Language::text(name) + "\n(" + NumberFormat::N0(std::int64_t{save.missionProgress}) + "/" +
           OvanderMission::ProgressTotal() + ")";
}

std::string MissionTab::hint(int stage) {
    if (stage < kFirstHintStage || stage > kLastHintStage) return {};
    const auto& lines = kHints[static_cast<std::size_t>(stage - kFirstHintStage)];
    std::string shown = std::string(Dialog::kSpeakerColour) + lineText(lines[0]);
    if (lines[1]) shown += "\n" + lineText(lines[1]);
    return shown;
}

}  // namespace ovandrel
