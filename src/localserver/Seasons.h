#pragma once

#include <cstdint>
#include <string>

namespace ovandrel {

/// The look of the season that the farm wears, as the server names it in every language's texts ("evnt"), by the
/// server's own clock (UTC): "xmas" through December, "cny" from a week before the lunar new year to the lantern
/// festival a fortnight after it, and "" the rest of the year. Years beyond the table of new years get no "cny".
std::string seasonAt(std::int64_t seconds);

}  // namespace ovandrel
