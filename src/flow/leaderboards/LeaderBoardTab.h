#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class LeaderBoardController;
class UiSprite;

/// A tab of one of the leaderboard's two groups: pressed, it takes the warm tint, the other tabs of its group lose
/// it, and the panel shows what the tab chooses.
class LeaderBoardTab : public Component {
public:
    /// The tint of the chosen tab.
    static constexpr Color brown{0.882353f, 0.784314f, 0.588235f, 1};

    Handle<UiSprite> mySprite;
    Handle<LeaderBoardController> boardController;
    std::vector<Handle<LeaderBoardTab>> neigbor;
    bool defaultButton = false;

    void select();
    void deselect();

    void onPress(bool pressed) override;

protected:
    void start() override;
    /// Shows on the panel what this tab chooses.
    virtual void choose(LeaderBoardController& panel) = 0;
};

}  // namespace ovandrel
