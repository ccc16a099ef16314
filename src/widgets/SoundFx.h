#pragma once

#include <string>

#include "engine/MBehaviour.h"

namespace ovandrel {

/// Plays a sound each time its object shows, heard from where the object stands.
class SoundFx : public MBehaviour {
public:
    std::string soundClip;

protected:
    void onEnable() override;
};

}  // namespace ovandrel
