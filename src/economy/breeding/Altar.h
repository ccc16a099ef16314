#pragma once

#include "base/Handle.h"
#include "engine/Component.h"
#include "server/ProfileCallback.h"

namespace ovandrel {

class Sheep;
class SheepPicker;

/// The altar's panel: the player offers one of the farm's grown sheep, ram or ewe, and the server hands out an item
/// for it; the sheep leaves the farm as a ghost.
class Altar : public Component {
public:
    static Altar* instance() { return instance_.get(); }

    void setPicker(SheepPicker& picker) { picker_ = picker; }
    SheepPicker* picker() const { return picker_.get(); }

    void ChangeRam();
    void Collect();
    void ConfirmSac(bool result);
    void OnSacrifice(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);
    void Upgrade();

protected:
    void awake() override;
    void onEnable() override;

private:
    /// Offers the grown sheep of the farm afresh.
    void rebuild();

    static inline Handle<Altar> instance_;
    Handle<SheepPicker> picker_;
    /// The sheep whose sacrifice is on its way to the server.
    Handle<Sheep> offered_;
};

}  // namespace ovandrel
