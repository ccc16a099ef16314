#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace ovandrel {

/// The server's game data, read once from resources/Server/ and the game's own breed table: building steps,
/// recipes, goods prices, exchange rows, trophies, check-in rewards, draw offers, odds, the level curve and what a
/// new account starts with.
class Catalogue {
public:
    /// Throws with the file's name when a file is missing or is not what it should be.
    static Catalogue load(const std::filesystem::path& resources);

    struct Level {
        int level;
        std::int64_t low;   // Experience at which this level begins.
        std::int64_t high;  // Experience at which the next begins.
    };

    Json buildSteps() const { return buildSteps_; }
    Json recipes() const { return recipes_; }
    Json itemPrices() const { return itemPrices_; }
    Json exchange() const { return exchange_; }
    Json trophies() const { return trophies_; }
    Json checkin() const { return checkin_; }
    Json breeds() const { return breeds_; }
    Json draws() const { return draws_; }
    Json odds() const { return odds_; }
    Json newAccount() const { return newAccount_; }
    Json texts() const { return texts_; }

    /// The first building step with this "brID"; null when there is none.
    Json buildStep(int brID) const;
    /// The first step from (`fromType`, `fromRank`) to a plot of type `toType`; null when there is none.
    Json buildStepFrom(std::string_view fromType, int fromRank, std::string_view toType) const;
    Json recipe(int rID) const;
    /// The first exchange row that buys `to`; null when there is none.
    Json exchangeTo(std::string_view to) const;
    Json trophy(std::string_view name) const;
    Json breed(std::string_view id) const;
    std::vector<std::string> breedsWithStar(int star) const;
    Level levelFor(std::int64_t xp) const;

private:
    Json buildSteps_, recipes_, itemPrices_, exchange_, trophies_, checkin_, breeds_, draws_, odds_, newAccount_,
        texts_, levels_;
};

}  // namespace ovandrel
