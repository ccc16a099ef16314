#pragma once

namespace ovandrel {

/// The game's currencies, stored and sent as their numbers; their names are also the server's statistics keys.
enum class InGameCurrency { coin = 0, credit = 1, gem = 2, tickC = 3, tickR = 4, tickG = 5 };

/// A price: an amount of one currency.
struct ItemCost {
    ItemCost(InGameCurrency c, int a) : currency(c), amount(a) {}

    InGameCurrency currency;
    int amount;
};

}  // namespace ovandrel
