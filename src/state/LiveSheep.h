#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/MBehaviour.h"

namespace ovandrel {

/// A sheep on the farm as the game state sees it: the care record that the save keeps for it. The farm's own sheep
/// derives from it.
class LiveSheep : public MBehaviour {
public:
    /// The server pet's id in decimal; the key of the sheep's record in the save.
    std::string sheepID;
    /// With its colour mark-up and sex sign.
    std::string sheepName;
    /// The breed id, the key into the breed table.
    std::string breedName;
    /// 1 for a ram, 0 for a ewe.
    int gender = 0;
    /// 0 lamb, 1 adult, 2 old, 3 sick, 4 ghost, 100 and a building id while in that breeding room.
    int status = 0;
    /// 1 just fed, 0 starving.
    float hunger = 0;
    float happiness = 0;
    float health = 0;
    float age = 0;
    int eaten = 0;
    int petted = 0;
    /// 0 the ranch, 1 the barn.
    int zone = 0;
    /// The two favourite food ids, or none.
    std::vector<int> favefood;
    /// For each favourite, its id once the player has found it out, else 0.
    std::vector<int> knownfood{0, 0};
    DateTime feedtime;
    DateTime birthtime;
    DateTime milktime;
    DateTime wooltime;
};

}  // namespace ovandrel
