#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/Signal.h"

namespace ovandrel {

class Sheep;

/// The farm's side of the live sheep list: it ties a spawned sheep to its server pet, restores its care record and
/// settles the time the player was away, or makes it a new sheep; it also takes a sheep off the farm and grows a
/// lamb up.
class SheepList {
public:
    static constexpr float kOfflineLossPerHour = 0.015f;
    static constexpr float kStarvingLossPerHour = 0.05f;
    /// Emptier than this, a sheep starved while away.
    static constexpr float kStarving = 0.05f;
    static constexpr float kNewSheepCare = 0.4f;
    static constexpr std::string_view kNameTagColour = "[000000]";
    /// A listed sheep's object is called this followed by its pet id.
    static constexpr std::string_view kObjectName = "sheep";
    /// The breed a sheep lives as on this farm when the server names one the breed table does not know.
    static constexpr std::string_view kFallbackBreed = "AA01001";

    /// Makes a sheep from a template id ("Sheep/" + id) for `SpeedGrow`; the spawner sets it. By default the sheep
    /// is made from the template where the lamb stood.
    static inline std::function<Sheep*(std::string_view templateId)> spawner;
    /// A sheep joined the list and wants its name tag, with this text.
    static inline Signal<Sheep&, std::string> nameTag;

    static void AddSheep(Sheep& newSheep, int id);
    static void RemoveSheep(Sheep& sheep);
    /// The adult that takes the lamb's place, or none when no adult could be made.
    static Sheep* SpeedGrow(Sheep& lamb);

    /// What a new sheep has on top of its starting health and happiness, from the rank of the lamb shop.
    static float NewSheepBonus();

private:
    static void takePet(Sheep& sheep, int id);
    static void restore(Sheep& sheep, const Json& record);
    static void settle(Sheep& sheep);
    static void makeNew(Sheep& sheep);
    static void giveFavourites(Sheep& sheep);
};

}  // namespace ovandrel
