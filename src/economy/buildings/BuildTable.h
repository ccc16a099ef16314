#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "state/ItemCost.h"

namespace ovandrel {

/// The server's build-requirement table and plot list as the game reads them: what kind of ground a plot is, the
/// step that leads on from a plot, the prices and times of steps, and whether a step may be started now. It keeps no
/// copy: every call reads `GameServer::BuildReq` and `GameServer::BuildList` afresh, so a new login or build reply is
/// seen at once. Each lookup scans the rows from the first and takes the first match.
class BuildTable {
public:
    enum class PlotKind { building, emptyLand, unbought };

    static constexpr const char* kEmptyLand = "landEmpt";
    static constexpr const char* kHome = "BD01";
    static constexpr const char* kWarehouse = "BD02";
    static constexpr int kBuildingTypes = 11;
    /// Before this tutorial stage only the warehouse can be built.
    static constexpr int kOpenBuildingStage = 2;

    /// A four-character type is a building, "landEmpt" bought land, anything else land still for sale.
    static PlotKind kindOf(std::string_view type);
    /// The number in characters 3 and 4 of a building type ("BD04" is 4); 0 when there is none.
    static int typeNumber(std::string_view type);
    /// The feed mill, the nursery and the two gate buildings stand at most once on a farm.
    static bool oneOnly(std::string_view type);
    /// Plots 0 to the count less one can be used, by the home's rank.
    static int unlockedPlots(int homeRank);

    static Json rows();
    static Json row(int idx);
    /// The step that leads on from a plot of that type and rank; -1 when there is none.
    static int stepFrom(std::string_view fromType, int fromRank);
    /// The first step from that type, whatever the rank; -1 when there is none.
    static int stepFromType(std::string_view fromType);
    /// The step that reaches that type at that rank; -1 when there is none.
    static int stepTo(std::string_view type, int rank);
    /// The step that puts up a new building of that type; row 0 when there is none.
    static int catalogueStep(std::string_view type);

    /// The price of a row: gems when its currency says "gem", else coins.
    static ItemCost costAt(int idx);
    /// Coin 0 when there is no such row.
    static ItemCost costOrNothing(int idx);
    static int buildSecAt(int idx);

    /// Whether the step of row `idx` may be started now, by level, the buildings it needs, the one-only rule and the
    /// tutorial.
    static bool canBuild(int idx);
    /// Whether some plot has that type at that rank or more.
    static bool anyPlot(std::string_view type, int rank);
    /// Whether some plot has that type, at any rank.
    static bool hasPlot(std::string_view type);
};

}  // namespace ovandrel
