#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "base/Json.h"
#include "engine/Component.h"

namespace ovandrel {

/// The breed and feed tables, read once on first use and kept for the whole process, with the breeds grouped by
/// their star rating.
class OvandarConfig : public Component {
public:
    static constexpr int kStars = 5;
    using BreedLists = std::array<std::vector<std::string>, kStars>;

    static OvandarConfig& instance();

    /// Breed id to its row: "star", "hunger", "growth", "rank", "evolveChance", "evolve", "child", "nake", "price".
    static const Json& SheepCfg() { return instance()._sheepCfg; }
    /// Feed id to its row: "id", "price", "happiness", "health".
    static const Json& FeedCfg() { return instance()._feedCfg; }
    /// Entry k holds the breeds of k + 1 stars, in table order.
    static const BreedLists& BreedList() { return instance()._breedList; }

    /// Reads and groups both tables. A table that is missing or broken is a fault of the installation: it is
    /// logged and left empty.
    void Init();

private:
    static inline Handle<OvandarConfig> _instance;

    Json _sheepCfg = Json::object();
    Json _feedCfg = Json::object();
    BreedLists _breedList;
};

}  // namespace ovandrel
