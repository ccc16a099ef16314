#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "economy/buildings/Building.h"
#include "engine/Component.h"
#include "server/ProfileCallback.h"
#include "server/Records.h"
#include "state/ItemCost.h"

namespace ovandrel {

class Camera;
class GameObject;
class Label;

/// A floating tag of the interface: its ground, which moves, and the label on it.
struct PlotTag {
    GameObject& object;
    Label& label;
};

/// The farm's plot controller: it lays out the fifteen plots from the server's plot list and keeps each plot's look
/// in step with its record, turns a tap on a plot into the right action (buy the land, the building catalogue, a gem
/// speed-up, the completion of a finished step, or the building's own panel), and runs every step that changes a plot:
/// buying land, building, upgrading, demolishing, cancelling and hurrying. Every call reads the plot list and the
/// build-requirement table afresh. The panels act on the plot opened last.
///
/// A panel of its own for a building type joins with `registerPanel("BD08", panel)`; a building without one opens
/// the generic building panel.
class BuildController : public Component {
public:
    using OptionalText = MorVaneLogin::OptionalText;
    using Build = MorVaneLogin::Build;

    static constexpr int kPlots = 15;
    static constexpr int kNoPlot = -1;
    /// The status of a plot where no step runs.
    static constexpr int kIdle = 1;
    /// How far above the hammer, which stands at the plot's centre, a construction's countdown floats, world units.
    static constexpr float kTagLift = 2.2f;
    /// Where a price post's plate is, world units from the post's foot: a little right of the post, clear of the coin.
    static constexpr float kPriceShift = 0.27f;
    static constexpr float kPriceLift = 1.13f;
    /// A plot's tap offers to finish a construction for one gem per ten minutes begun.
    static constexpr int kSecondsPerGem = 600;
    /// The panels price a speed-up at a tenth of a gem per minute left, rounded up.
    static constexpr float kGemsPerMinute = 0.1f;
    /// The tutorial stage that a completed construction moves on.
    static constexpr int kBuildStage = 7;

    static BuildController* instance() { return _instance.get(); }

    /// Names the panel that a tap on a building of `type` opens. Panels of the farm scene register while it is
    /// built, in any order; the registration goes with the panel.
    static void registerPanel(std::string type, GameObject& panel);
    /// The panel registered for `type`, or none.
    static GameObject* panelFor(std::string_view type);

    // What the scene sets.

    /// The plot objects, index = plot position.
    std::vector<Handle<Building>> buildings;
    /// The building catalogue and the generic building panel.
    Handle<GameObject> buildPanel;
    Handle<GameObject> genericBuilding;
    /// Object templates of the markers.
    std::string hammer, coinPost, gemPost, donePost;
    /// Ground pictures of land for sale and of bought land, and the picture of a construction site.
    std::string landNew, landEmpt, underConst;
    /// Pictures of each building type (index = type number - 1) for rank 4 or less, 5 to 9, and 10 and more.
    std::array<std::array<std::string, 3>, 11> buildSprites;
    Handle<const Camera> worldCamera;
    Handle<const Camera> UiCamera;
    /// A fresh, hidden countdown tag on the interface; none when the scene has no room for tags.
    std::function<std::optional<PlotTag>()> makeTimerTag;
    /// A fresh, hidden price for a price post's plate; none when the scene has no room for tags.
    std::function<std::optional<PlotTag>()> makePriceTag;

    /// Plots 0 to `landUnlocked` - 1 can be used.
    int landUnlocked = 0;

    // The plot list and the build-requirement table.

    int LastOpen() const { return lastOpen; }
    static std::vector<Build>& BuildList();
    std::string GetBuildType(int id) const;
    int GetBuildRank(int id) const;
    int bID(int id) const;
    /// The row of the step that leads on from that type and rank; -1 when there is none.
    int GetBrIDX(std::string_view type, int rank) const;
    ItemCost CostAt(int idx) const;
    /// The price of the step that leads on from that type and rank; coin 0 when there is none.
    ItemCost upgradeCost(std::string_view type, int rank) const;
    /// The price of land of that type; coin 0 when there is none.
    ItemCost landCost(std::string_view type) const;

    /// A copy of the record of the plot opened last; an empty record before any plot was opened.
    static Build LastBuilding();
    static ItemCost UpgradeCost();
    /// Seconds of the next step of the plot opened last; -1 when there is none.
    static int UpgradeDuration();
    static bool CanUpgrade();
    static bool CanBuild(int brIDX);

    // The plots.

    /// Refreshes plot `id`'s look from its record.
    void UpdateBuilding(int id);
    /// What a tap on plot `id` does.
    void Open(int id);
    void Reopen();
    /// Opens the generic building panel on the plot opened last, unless that is the home.
    void OpenGeneric();
    /// The picture of a building of that type at that rank; empty for a type the game has no pictures for.
    std::string buildingPicture(std::string_view type, int rank) const;
    /// The template of a marker.
    const std::string& markerTemplate(Building::Marker kind) const;

    // The steps of the plot opened last.

    void BuyBuilding(const std::string& type);
    void UpgradeBuilding();
    void DestroyBuilding();
    void CancelOperation();
    void GemSpeed();
    void OnGemSpeedUp(bool answer);
    void OnBuyLand(bool answer);

    /// Gems that finish a step with `secondsLeft` to go, as the panels price it; never below 0.
    static int speedUpGems(double secondsLeft);
    /// Seconds left of a plot's running step, by the server's clock.
    static double secondsLeft(const Build& plot);

    /// The refusal of a price the player cannot pay, at once: "not enough gems" or "not enough coins".
    static void refuseCost(ItemCost cost);
    /// A refusal in the red floating text, at once, by its text key.
    static void refuse(std::string_view key);

    void onBuildingBought(OptionalText error, OptionalText message);
    void onUpgradeBought(OptionalText error, OptionalText message);
    void onDestroyStart(OptionalText error, OptionalText message);
    void OnCancelOperation(OptionalText error, OptionalText message);
    void OnUpgradeComplete(OptionalText error, OptionalText message);
    void landEmptStart(OptionalText error, OptionalText message);
    void landEmptComplete(OptionalText error, OptionalText message);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    Building* plot(int id) const;
    /// The record of plot `id`, or none when the list has no such plot.
    static const Build* record(int id);
    void showBuilding(Building& plot, const Build& record);
    void showConstruction(Building& plot, const Build& record);
    void openBuildingPanel(const Build& record);
    void complete(int gems);
    void startedStep();
    void refreshEffects();
    void unlockPlots();

    static inline Handle<BuildController> _instance;
    static std::map<std::string, Handle<GameObject>, std::less<>>& panels();

    int lastOpen = kNoPlot;
    /// What the step under way costs once the server accepts it.
    ItemCost pendingCost_{InGameCurrency::coin, 0};
};

}  // namespace ovandrel
