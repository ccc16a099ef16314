#pragma once

#include <functional>
#include <string>

#include "base/DateTime.h"
#include "base/Json.h"
#include "farm/spawner/FarmLine.h"
#include "server/Queries.h"
#include "server/Records.h"
#include "state/FarmItem.h"

namespace ovandrel {

class Random;

/// Moves a server pet on through its life stages by the age that its care record gives it: a lamb grows up, falls
/// sick or evolves, a grown sheep grows old, and every sheep at last becomes a ghost. Each change is written into
/// the pet, told to the farm log and reported to the server.
class LifeStages {
public:
    /// Ages in multiples of the breed's growing time.
    static constexpr float kOldAge = 8;
    static constexpr float kGhostAge = 16;
    /// Sickness of a healthy lamb, per rank, falling to none as health rises; of a weak one, from 0.1 to 0.4 by rank.
    static constexpr float kHealthy = 0.4f;
    static constexpr float kHealthySicknessPerRank = 0.015f;
    static constexpr float kHealthySpread = 6;
    static constexpr float kWeakSickness = 0.1f;
    static constexpr float kWeakestSickness = 0.4f;
    static constexpr float kWeakSpreadPerRank = 0.1f;
    /// What bad weather, dirt or a wolf adds; what the doll and the vaccine each take away.
    static constexpr float kEventSickness = 0.1f;
    static constexpr float kWardSickness = 0.1f;
    static constexpr float kDollBreaks = 0.025f;
    static constexpr float kVaccineBreaks = 0.0125f;
    /// How much a happy lamb's evolution chance gains per point of happiness above `kHealthy`.
    static constexpr float kEvolveByHappiness = 0.66667f;
    /// The look of every old sheep and every ghost.
    static constexpr const char* kOldLook = "ZZ00999";
    static constexpr const char* kGhostLook = "ZZ00994";

    using Report = std::function<void(MorVaneLogin::PetQuery)>;

    LifeStages(Random& dice, DateTime now, FarmLine log, Report report);

    /// Ages the pet by its record; a record without a readable birth starts its clock now.
    void age(MorVaneLogin::Pet& pet, Json record);

    static float sicknessChance(float health, int rank);
    /// The template id a pet is spawned with: its status's look, its lamb's or its breed's.
    static std::string lookOf(const MorVaneLogin::Pet& pet);
    static bool knownBreed(const std::string& breed);

private:
    void growUp(MorVaneLogin::Pet& pet, const Json& record, const Json& breed);
    float ward(float chance, FarmItem item, float breaks, const char* brokenKey);
    void change(MorVaneLogin::Pet& pet, int status, const char* key, const std::string& name);
    void evolve(MorVaneLogin::Pet& pet, const std::string& into, const std::string& name);

    Random& dice_;
    DateTime now_;
    FarmLine log_;
    Report report_;
};

}  // namespace ovandrel
