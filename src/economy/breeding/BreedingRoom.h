#pragma once

#include "base/Handle.h"
#include "economy/buildings/TaskCountdown.h"
#include "engine/Component.h"
#include "server/ProfileCallback.h"
#include "server/Records.h"
#include "state/ItemCost.h"

namespace ovandrel {

class GameObject;
class Label;
class Sheep;
class SheepPicker;

/// The breeding room's panel: the player picks a grown ram and a grown ewe, pays by the ranks of their breeds and
/// starts a breeding that the server times. Both parents are away meanwhile; when the time has run the player
/// collects them, and the lamb that the server may hand out joins the farm and is shown. What the room shows is
/// worked out again from its plot and the server's clock each time it opens.
class BreedingRoom : public Component {
public:
    static constexpr int kBreedingSeconds = 300;
    static constexpr int kPricePerRank = 100;
    /// A parent's status while it is away in a room is the room's building id and this.
    static constexpr int kAwayInRoom = 100;
    static constexpr int kRam = 1;

    struct Parts {
        Label& price;
        Label& duration;
        Label& workshopStatus;
        SheepPicker& rams;
        SheepPicker& ewes;
        GameObject& breedButtons;
        GameObject& collectButton;
    };
    void setParts(const Parts& parts);

    static BreedingRoom* instance() { return instance_.get(); }

    void StartBreed();
    void ConfirmBreed(bool result);
    void OnBreedStart(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);
    void Collect();
    void OnCollect(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);
    void ChangeRam();
    void ChangeEwe();
    void Upgrade();
    void RefreshPrice();
    void StartCountDown();

    ItemCost breedCost() const { return breedCost_; }
    bool countingDown() const { return countdown_.running(); }

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    static MorVaneLogin::Build plot();
    /// Offers the pair of the room's running breeding, or the grown sheep of the farm when none runs.
    void refresh();
    void offerWhere(int status);
    /// Brings a parent back to the farm as a grown sheep.
    static void comeBack(Sheep* parent);
    void welcomeLamb();

    static inline Handle<BreedingRoom> instance_;

    Handle<Label> price_;
    Handle<Label> duration_;
    Handle<Label> workshopStatus_;
    Handle<SheepPicker> rams_;
    Handle<SheepPicker> ewes_;
    Handle<GameObject> breedButtons_;
    Handle<GameObject> collectButton_;
    ItemCost breedCost_{InGameCurrency::coin, 0};
    TaskCountdown countdown_{"breedComplete"};
};

}  // namespace ovandrel
