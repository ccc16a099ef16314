#pragma once

#include "base/Handle.h"
#include "engine/MBehaviour.h"

namespace ovandrel {

class GameObject;

/// A slot that shows the portrait of a breed drawn at random each time it shows.
class RandomSheepSprite : public MBehaviour {
public:
    static constexpr float kPortraitScale = 0.18f;
    static constexpr const char* kPortraits = "SheepSprite/";

    GameObject* portrait() const { return mySheep.get(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Handle<GameObject> mySheep;
};

}  // namespace ovandrel
