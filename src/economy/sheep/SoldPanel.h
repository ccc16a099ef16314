#pragma once

#include "base/Handle.h"
#include "economy/sheep/StarFade.h"
#include "engine/MBehaviour.h"
#include "engine/Routine.h"

namespace ovandrel {

class Label;
class Sheep;
class SheepSprite;

/// The short reward screen after a sale: the sheep that was sold, with its name, breed, stars and portrait, and the
/// price counted up from nothing, with a happy sound when it fetched money and a sad one when it fetched none.
class SoldPanel : public MBehaviour {
public:
    /// The count-up's speed: it takes about 1.67 seconds.
    static constexpr float kCountSpeed = 0.6f;

    /// The price of the last sale, written before the panel opens.
    static inline int sellingPrice = 0;
    /// The sheep sold: the inspected one, still on the farm as the panel opens.
    static Sheep* subject();

    struct Parts {
        Label& sheepName;
        Label& sheepBreed;
        StarFade::Stars stars;
        Label& priceLabel;
        SheepSprite& sheepSprite;
    };
    void setParts(const Parts& parts);

    void SetStar(int rank);

protected:
    void onEnable() override;

private:
    void Refresh();
    void showSheep(const Sheep& sheep);
    Routine numberUp(Handle<Label> label, int endNumber, int startNumber, float speed);

    Handle<Label> sheepName;
    Handle<Label> sheepBreed;
    StarFade::Stars stars;
    Handle<Label> priceLabel;
    Handle<SheepSprite> sheepSprite;
};

}  // namespace ovandrel
