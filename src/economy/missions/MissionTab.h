#pragma once

#include <array>

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class GameObject;
class Label;

/// The tab that tells the player what to do next: the mission and its progress once the tutorial is over, before
/// that a hint for the stage the tutorial stands at, with the buttons that replay the parts of the tutorial already
/// reached. It is filled each time it shows and keeps nothing.
class MissionTab : public Component {
public:
    /// Replay buttons 0 to 5 follow the tutorial's stages; the last shows only while a mission is set.
    static constexpr std::size_t kReplaySlots = 7;
    static constexpr std::size_t kMissionSlot = 6;

    Handle<Label> missionText;
    std::array<Handle<GameObject>, kReplaySlots> replayButtons;

    /// What the label reads now.
    static std::string text();

protected:
    void onEnable() override;

private:
    static std::string missionLine();
    static std::string hint(int stage);
};

}  // namespace ovandrel
