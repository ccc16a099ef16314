#include "scenes/PlotField.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/Json.h"
#include "economy/buildings/BuildController.h"
#include "economy/buildings/BuildTable.h"
#include "economy/buildings/Building.h"
#include "economy/buildings/PlotsButton.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "farm/TouchBackground.h"
#include "scenes/BuildingPanel.h"
#include "scenes/CataloguePanel.h"
#include "scenes/FarmHud.h"
#include "scenes/Theme.h"
#include "ui/UiRoot.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

constexpr const char* kWorldLayout = "Art/World/world.json";
constexpr const char* kArt = "Art/Buildings/";

// The plots' own object layer, which the farm view's touches reach.
constexpr int kPlotLayer = 11;

// Art sizes in picture points, and the point of each picture that stands on the plot's centre.
constexpr float kBuildingArt = 240;
constexpr float kBuildingFoot = 220;
constexpr float kGroundArtHeight = 140;
constexpr float kMarkerArt = 120;
// The price on a post's plate, interface units: the plate's face right of the coin, where the dearest land's
// "8,000" fits at the small text size.
constexpr float kPriceText = Theme::kSmallText;
constexpr Vec2 kPriceBox{76, 32};
constexpr float kMarkerFoot = 116;

// The tap area covers the ground and the building standing on it, world units.
constexpr Vec3 kTapSize{3.2f, 3.4f, 1};
constexpr Vec3 kTapCentre{0, 0.9f, 0};

// Lower plots stand in front of higher ones; on a plot the ground lies behind the building and the marker in front.
constexpr float kDepthPerUnit = 0.01f;
constexpr float kGroundDepth = 0.004f;
constexpr float kMarkerDepth = -0.004f;
// The hammer and the done marker stand over the middle of the building; a price post stands on the land for sale.
constexpr float kMarkerLift = 1.0f;

const std::array<const char*, 3> kLooks{"low", "mid", "high"};

std::string art(const std::string& name) {
    return kArt + name + ".svg";
}

std::string markerPath(const char* name) {
    return std::string("Buildings/") + name;
}

void addMarkerTemplate(const char* name, float lift) {
    const std::string picture = art(std::string("Markers/") + name);
    Templates::add(markerPath(name), [picture, lift](GameObject& marker) {
        GameObject& look = GameObject::create("art", marker.transform());
        look.transform().setLocalPosition({0, lift, kMarkerDepth});
        Sprite& sprite = look.addComponent<Sprite>(picture);
        sprite.pivot = {0.5f, 1 - kMarkerFoot / kMarkerArt};
    });
}

Building& addPlot(Transform& field, int position, Vec2 centre) {
    GameObject& object = GameObject::create("plot" + std::to_string(position), field);
    object.setLayer(kPlotLayer);
    object.transform().setPosition({centre, centre.y * kDepthPerUnit});
    object.addComponent<BoxCollider>(kTapSize, kTapCentre);
    Building& plot = object.addComponent<Building>();

    GameObject& ground = GameObject::create("ground", object.transform());
    ground.transform().setLocalPosition({0, 0, kGroundDepth});
    plot.ground = ground.addComponent<Sprite>(art("Land/locked"));

    GameObject& building = GameObject::create("building", object.transform());
    Sprite& standing = building.addComponent<Sprite>();
    standing.pivot = {0.5f, 1 - kBuildingFoot / kBuildingArt};
    standing.setEnabled(false);
    plot.building = standing;
    return plot;
}

Json plotLayout() {
    const auto text = Resources::read(kWorldLayout);
    if (!text) throw std::runtime_error(std::string("the farm's layout is missing: ") + kWorldLayout);
    return Json::parse(*text)["plots"];
}

void addPictures(BuildController& controller) {
    controller.landNew = art("Land/landNew");
    controller.landEmpt = art("Land/landEmpt");
    controller.underConst = art("underConst");
    for (int type = 1; type <= BuildTable::kBuildingTypes; ++type) {
        const std::string name = (type < 10 ? "BD0" : "BD") + std::to_string(type);
        for (std::size_t look = 0; look < kLooks.size(); ++look) {
            controller.buildSprites[static_cast<std::size_t>(type - 1)][look] = art(name + "_" + kLooks[look]);
        }
    }
    for (const char* name : {"hammer", "done"}) addMarkerTemplate(name, kMarkerLift);
    for (const char* name : {"coinPost", "gemPost"}) addMarkerTemplate(name, 0);
    controller.hammer = markerPath("hammer");
    controller.coinPost = markerPath("coinPost");
    controller.gemPost = markerPath("gemPost");
    controller.donePost = markerPath("done");
}

// The countdowns float under every other part of the display.
void addTimerTags(BuildController& controller, const FarmInterface& farm) {
    GameObject& layer = GameObject::create("plotTags", farm.hud);
    layer.transform().setAsFirstSibling();
    Handle<GameObject> parent = layer;
    controller.makeTimerTag = [parent]() -> std::optional<PlotTag> {
        GameObject* holder = parent.get();
        if (!holder) return std::nullopt;
        Theme::CountdownParts tag = Theme::countdownLabel(holder->transform(), "timerTag");
        tag.object.setActive(false);
        return PlotTag{tag.object, tag.time};
    };
    controller.makePriceTag = [parent]() -> std::optional<PlotTag> {
        GameObject* holder = parent.get();
        if (!holder) return std::nullopt;
        Label& price = Theme::label(holder->transform(), "priceTag", "", kPriceText, kPriceBox);
        price.gameObject().setActive(false);
        return PlotTag{price.gameObject(), price};
    };
    const UiRoot* root = farm.hud.gameObject().getComponentInParent<UiRoot>();
    if (root) controller.UiCamera = root->camera();
}

void letTouchesReachPlots(Scene& scene) {
    GameObject* view = scene.find("TouchBackground");
    TouchBackground* background = view ? view->getComponent<TouchBackground>() : nullptr;
    if (!background) throw std::logic_error("the plots go on a farm view");
    background->layerMask |= 1u << kPlotLayer;
}

}  // namespace

Rect plotFieldBox() {
    const Json centres = plotLayout()["centres"];
    Rect box;
    // The ground reaches below a plot's centre, a building above it; the markers and tags stand within the two.
    const Vec2 below{kBuildingArt / 2 / Sprite::kPixelsPerUnit, kGroundArtHeight / 2 / Sprite::kPixelsPerUnit};
    const Vec2 above{below.x, kBuildingFoot / Sprite::kPixelsPerUnit};
    for (std::size_t each = 0; each < centres.size() && each < BuildController::kPlots; ++each) {
        const Vec2 centre{centres[each][0].asFloat(), centres[each][1].asFloat()};
        const Rect plot{centre - below, centre + above};
        box = each == 0 ? plot : box.united(plot);
    }
    return box;
}

void addBuildings(Scene& scene, const FarmInterface& farm) {
    GameObject& field = GameObject::create("Plots", scene);
    BuildController& controller = field.addComponent<BuildController>();
    addPictures(controller);

    const Json centres = plotLayout()["centres"];
    for (std::size_t each = 0; each < centres.size() && each < BuildController::kPlots; ++each) {
        const Vec2 centre{centres[each][0].asFloat(), centres[each][1].asFloat()};
        controller.buildings.emplace_back(addPlot(field.transform(), static_cast<int>(each), centre));
    }
    if (GameObject* eye = scene.find("World Camera")) controller.worldCamera = eye->getComponent<Camera>();
    addTimerTags(controller, farm);
    letTouchesReachPlots(scene);

    controller.buildPanel = addCataloguePanel(farm.panels);
    controller.genericBuilding = addBuildingPanel(farm.panels);
    OpenPanelButton& build = hudButton(farm, "build");
    build.gameObject().addComponent<PlotsButton>();
}

}  // namespace ovandrel
