#pragma once

#include <string>

#include "base/Handle.h"
#include "engine/Component.h"
#include "server/ProfileCallback.h"

namespace ovandrel {

class Button;
class Label;
class UiSprite;

/// One row of the trophy list: the trophy's icon, its text and reward, and the button that collects the reward once
/// the trophy is reached. The panel recycles its rows, so a row shows whichever trophy it is set up with.
class TrophyButt : public Component {
public:
    using OptionalText = MorVaneLogin::OptionalText;

    Handle<UiSprite> sprite;
    Handle<Label> desLabel;
    Handle<Label> rewardLabel;
    Handle<Button> collectButton;
    Handle<Label> collectLabel;
    /// Index of the shown trophy in the server's trophy list.
    int idx = 0;

    /// The picture of a trophy's icon.
    static std::string iconOf(const std::string& trophyName);
    /// "Reward: " and what the trophy at `trophyIdx` grants, as the row shows it.
    static std::string rewardText(int trophyIdx);

    void Setup(int trophyIdx);
    void Collect();
    void OnCollect(OptionalText error, OptionalText message);

protected:
    void awake() override;

private:
    void showCollected();

    std::string trophyName_;
};

}  // namespace ovandrel
