#pragma once

namespace ovandrel {

/// The text key of a currency named by its `InGameCurrency` number, as rewards carry it: "coin" for any number that
/// names no other currency.
inline const char* currencyKey(int rewardEnum) {
    switch (rewardEnum) {
        case 5: return "tickG";
        case 4: return "tickR";
        case 3: return "tickC";
        case 2: return "gem";
        case 1: return "credit";
        default: return "coin";
    }
}

}  // namespace ovandrel
