#include "scenes/FarmScene.h"

#include <stdexcept>
#include <string>

#include "base/Json.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "farm/DoorStopper.h"
#include "farm/FarmLayers.h"
#include "farm/SheepFunction.h"
#include "farm/SheepTools.h"
#include "farm/TouchBackground.h"
#include "farm/ZoneSwitchButton.h"
#include "farm/ZoneSwitcher.h"
#include "scenes/FarmHud.h"
#include "scenes/FarmLife.h"
#include "scenes/FarmTutorial.h"
#include "scenes/PlotField.h"
#include "scenes/ProductionPanels.h"
#include "scenes/SheepPanels.h"
#include "scenes/ShopPanel.h"
#include "scenes/SocialPanels.h"
#include "scenes/SpawnerLayout.h"
#include "ui/Anchor.h"
#include "ui/TouchArea.h"
#include "ui/UiRoot.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

constexpr const char* kWorldArt = "Art/World/";
constexpr const char* kWorldLayout = "Art/World/world.json";

// The world camera looks from in front of everything along +z; art lies behind the farm's objects at z 0.
constexpr float kCameraDepth = -50;
// The farm opens with the spawner well inside the view, so that a lamb drawn or born there arrives where the player
// looks rather than at the view's edge.
constexpr Vec3 kRanchView{0, -10, kCameraDepth};
constexpr Vec3 kPlotsView{6, 9, kCameraDepth};
constexpr Vec3 kBarnView{-35.77f, -9.72f, kCameraDepth};
// A quarter step of doubling wider than the ranch, so that all fifteen plots show between the display's top and its
// bottom bar; at that step the art's rasters are drawn pixel for pixel.
constexpr float kPlotsSize = Camera::kWorldSize * 1.18920712f;
constexpr float kBarnSize = Camera::kWorldSize;

// The camera follows the finger one to one at the ranch's size, and glides no faster than this, units a second.
constexpr float kPanSpeed = 2 * Camera::kWorldSize / 1280;
constexpr float kGlideSpeed = 20;

// The ends of the ranch; a marker in view stops the pan. From the left end, where the tutorial's opening pan stops,
// the spawner is in view, so the first lamb arrives where the player looks.
constexpr Vec3 kLeftEnd{-9.5f, -10, 0};
constexpr Vec3 kRightEnd{21.5f, -10, 0};

// Where farm objects may stand: the ranch's grass and the barn's floor, deep enough for any object's z.
constexpr Vec3 kRanchGround{6, -10, 0};
constexpr Vec3 kRanchGroundSize{30, 8, 40};
constexpr Vec3 kBarnFloor{-35.77f, -11.6f, 0};
constexpr Vec3 kBarnFloorSize{12, 10.8f, 40};

// The interface's own object layer, which the world camera does not draw; nor does the interface camera see the world,
// so that the ends of the farm count as in view only for the world camera.
constexpr int kInterfaceLayer = 5;
constexpr unsigned kInterfaceMask = 1u << kInterfaceLayer;

constexpr unsigned kTouchableLayers = SheepFunction::SheepLayer | SheepFunction::feedLayer;

// The zone buttons sit at the right edge, above the bottom bar; the one shown takes the lower place.
constexpr Vec2 kZoneButtonsAt{-80, 300};
constexpr Vec2 kZoneButtonShown{0, 0};
constexpr Vec2 kZoneButtonHidden{0, 120};
constexpr float kZoneButtonSize = 110;
// The plots keep this far from the display: from the screen's left edge, the button bar, the zone buttons at the
// right and the top band, whose balance icons stand a little below its pills.
constexpr float kClearOfDisplay = 8;
constexpr ZoneSwitcher::Margins kDisplayOverPlots{kClearOfDisplay, kButtonBarTop + kClearOfDisplay,
                                                  -kZoneButtonsAt.x + kZoneButtonSize / 2 + kClearOfDisplay,
                                                  kTopBandHeight + kClearOfDisplay};
// The round buttons down the sides, which leave the plots their width.
constexpr const char* kSideButtons[] = {"settingsCorner", "collectionButtons", "socialButtons"};

// Depths of the art, far to near.
constexpr float kSkyDepth = 40;
constexpr float kGroundDepth = 30;
constexpr float kTreeDepth = 20;
constexpr float kFenceDepth = 15;
constexpr float kBushDepth = 10;

Vec3 pointOf(const Json& pair, float z) {
    return {pair[0].asFloat(), pair[1].asFloat(), z};
}

Sprite& addArt(Transform& parent, const std::string& file, Vec3 at) {
    GameObject& object = GameObject::create(file, parent);
    object.transform().setPosition(at);
    return object.addComponent<Sprite>(kWorldArt + file);
}

void addLayer(Transform& parent, const Json& layer, float z) {
    addArt(parent, layer["file"].asString(), pointOf(layer["centre"], z));
}

/// Standing art: its pivot is given in picture points from the top left, where the picture meets the ground.
void addStanding(Transform& parent, const Json& kind, Vec3 at) {
    Sprite& sprite = addArt(parent, kind["file"].asString(), at);
    const Json size = kind["size"];
    const Json pivot = kind["pivot"];
    sprite.pivot = {pivot[0].asFloat() / size[0].asFloat(), 1 - pivot[1].asFloat() / size[1].asFloat()};
}

void addRanchArt(Transform& world, const Json& ranch) {
    const Json layers = ranch["layers"];
    for (std::size_t i = 0; i < layers.size(); ++i) addLayer(world, layers[i], kSkyDepth - static_cast<float>(i));
    for (const Json& spot : ranch["trees"]["spots"].elements())
        addStanding(world, ranch["trees"], pointOf(spot, kTreeDepth));
    const Json fence = ranch["fence"];
    const Vec3 from = pointOf(fence["from"], kFenceDepth);
    for (float x = from.x; x < fence["to"].asFloat(); x += fence["step"].asFloat()) {
        addStanding(world, fence, {x, from.y, kFenceDepth});
    }
    for (const Json& spot : ranch["bushes"]["spots"].elements())
        addStanding(world, ranch["bushes"], pointOf(spot, kBushDepth));
}

/// The ranch, the plot field and the barn, as the world's layout places them.
void addFarmWorld(Scene& scene) {
    const auto text = Resources::read(kWorldLayout);
    if (!text) throw std::runtime_error(std::string("the farm's layout is missing: ") + kWorldLayout);
    const Json layout = Json::parse(*text);
    Transform& world = GameObject::create("World", scene).transform();
    addRanchArt(world, layout["ranch"]);
    addLayer(world, layout["plots"]["layer"], kGroundDepth);
    addLayer(world, layout["barn"]["layer"], kGroundDepth);
}

Camera& addWorldCamera(Scene& scene) {
    GameObject& object = GameObject::create("World Camera", scene);
    object.transform().setPosition(kRanchView);
    Camera& camera = object.addComponent<Camera>();
    camera.clears = true;
    camera.background = Color::rgb(0x9ED8F5);
    camera.depth = -1;
    camera.cullingMask = ~kInterfaceMask;
    return camera;
}

DoorStopper& addEndMarker(Scene& scene, const char* name, Vec3 at) {
    GameObject& object = GameObject::create(name, scene);
    object.transform().setPosition(at);
    object.addComponent<Sprite>();
    return object.addComponent<DoorStopper>();
}

Collider& addGround(Transform& parent, const char* name, Vec3 centre, Vec3 size) {
    GameObject& object = GameObject::create(name, parent);
    object.transform().setPosition(centre);
    return object.addComponent<BoxCollider>(size);
}

/// The touch receiver: what the interface lets through pans the camera or reaches the farm object under the finger.
TouchBackground& addFarmView(Scene& scene, Camera& camera) {
    FarmLayers::install();
    GameObject& object = GameObject::create("TouchBackground", scene);
    TouchBackground& background = object.addComponent<TouchBackground>();
    background.worldCam = &camera;
    background.CamSpeed = kPanSpeed;
    background.MaxSpeed = kGlideSpeed;
    background.left = &addEndMarker(scene, "leftEnd", kLeftEnd);
    background.right = &addEndMarker(scene, "rightEnd", kRightEnd);
    background.layerMask = kTouchableLayers;
    background.topLayer = FarmLayers::topLayer();
    background.draggableMinLayer = FarmLayers::kFirstStep;
    background.draggableMaxLayer = FarmLayers::kLastStep;
    background.MovableArea = {&addGround(object.transform(), "ranchGround", kRanchGround, kRanchGroundSize),
                              &addGround(object.transform(), "barnFloor", kBarnFloor, kBarnFloorSize)};
    return background;
}

ZoneSwitchButton& addZoneButton(Transform& holder, const char* name, bool up, Vec2 at) {
    GameObject& object = GameObject::create(name, holder);
    object.transform().setLocalPosition({at, 0});
    UiSprite& sprite = object.addComponent<UiSprite>();
    sprite.setSpriteName(std::string("Art/Farm/") + name + ".svg");
    sprite.setSize(Vec2(kZoneButtonSize));
    object.addComponent<TouchArea>();
    ZoneSwitchButton& button = object.addComponent<ZoneSwitchButton>();
    button.mySprite = &sprite;
    button.up = up;
    return button;
}

/// The ranch, the plots and the barn, and the two buttons that move between them.
void addZones(Scene& scene, Camera& camera, TouchBackground& background, Transform& interface) {
    GameObject& object = GameObject::create("ZoneSwitcher", scene);
    ZoneSwitcher& switcher = object.addComponent<ZoneSwitcher>();
    switcher.background = &background;
    switcher.Cam = {&camera};
    switcher.ZonePosition = {kRanchView, kPlotsView, kBarnView};
    switcher.ZoneScale = {Camera::kWorldSize, kPlotsSize, kBarnSize};
    switcher.plotsBox = plotFieldBox();
    switcher.displayOverPlots = kDisplayOverPlots;

    // The buttons trade places with each other, so the edge holds them both.
    GameObject& holder = GameObject::create("zoneButtons", interface);
    holder.addComponent<Anchor>().set(Anchor::kBottomRight, kZoneButtonsAt);
    ZoneSwitchButton& up = addZoneButton(holder.transform(), "zoneUp", true, kZoneButtonShown);
    ZoneSwitchButton& down = addZoneButton(holder.transform(), "zoneDown", false, kZoneButtonHidden);
    for (ZoneSwitchButton* each : {&up, &down}) each->switcher = &switcher;
    up.neigbor = &down;
    down.neigbor = &up;
    down.gameObject().setActive(false);
    switcher.buttons = {&up, &down};
}

void giveThePlotsTheirRoom(Scene& scene, const FarmInterface& farm) {
    GameObject* zones = scene.find("ZoneSwitcher");
    ZoneSwitcher* switcher = zones ? zones->getComponent<ZoneSwitcher>() : nullptr;
    if (!switcher) throw std::logic_error("the side buttons make room on a farm with zones");
    for (const char* name : kSideButtons) {
        if (Transform* part = farm.hud.find(name)) switcher->offThePlots.emplace_back(part->gameObject());
    }
}

Transform& addInterface(Scene& scene) {
    GameObject& eye = GameObject::create("Interface Camera", scene);
    Camera& view = eye.addComponent<Camera>();
    view.orthographicSize = Camera::kInterfaceSize;
    view.cullingMask = kInterfaceMask;
    GameObject& root = GameObject::create("Farm", scene);
    root.setLayer(kInterfaceLayer);
    root.addComponent<UiRoot>().setCamera(&view);
    return root.transform();
}

// The hand tools stand a little in front of the sheep they work on and above it.
constexpr const char* kToolArt = "Art/Tools/";
constexpr Vec3 kToolLift{0, 1.2f, -1};

Handle<GameObject> addTool(Scene& scene, const std::string& name) {
    GameObject& holder = GameObject::create(name, scene);
    GameObject& art = GameObject::create(name + " art", holder.transform());
    art.transform().setLocalPosition(kToolLift);
    art.addComponent<Sprite>(kToolArt + name + ".svg").setSortingLayerName(FarmLayers::kTop);
    holder.setActive(false);
    return &holder;
}

void addSheepTools(Scene& scene) {
    SheepTools::shared() = {addTool(scene, "comb"),  addTool(scene, "hand"),   addTool(scene, "milk"),
                            addTool(scene, "milk2"), addTool(scene, "shears"), addTool(scene, "shears2")};
}

}  // namespace

void buildFarmScene(Scene& scene) {
    addFarmWorld(scene);
    Camera& camera = addWorldCamera(scene);
    camera.isMain = true;
    TouchBackground& background = addFarmView(scene, camera);
    Transform& interface = addInterface(scene);
    addZones(scene, camera, background, interface);
    addSheepTools(scene);
    const FarmInterface farm = addFarmHud(interface);
    addFarmLife(scene, farm);
    addSheepSpawner(scene, farm);
    addBuildings(scene, farm);
    addProductionPanels(farm);
    addShopPanels(scene, farm);
    addSheepPanels(farm);
    addSocialPanels(farm);
    giveThePlotsTheirRoom(scene, farm);
    addFarmTutorial(scene, farm);
}

}  // namespace ovandrel
