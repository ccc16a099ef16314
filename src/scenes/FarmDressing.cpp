#include "scenes/FarmDressing.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "farm/Servant.h"
#include "farm/SnowPlacer.h"
#include "farm/look/Puppet.h"
#include "farm/look/Rig.h"
#include "farm/look/RigLooks.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

constexpr std::string_view kArt = "Art/Decorations/";
constexpr std::string_view kWorld = "World";
constexpr std::string_view kTree = "Ranch/tree.svg";
constexpr std::string_view kBush = "Ranch/bush.svg";
constexpr std::string_view kFence = "Ranch/fence.svg";
// The speaker's portrait, where the speaker's window lays it out.
constexpr std::string_view kSpeaker = "Dialog/window/speakerSprite";

// Depths, far to near, between the ranch's own layers: the grass lies at 38 and its flowers at 37, the trees at 20,
// the fence at 15 and the bushes at 10.
constexpr float kGroundDepth = 37.5f;
constexpr float kGarlandDepth = 16;
constexpr float kOwnFenceDepth = 15;
constexpr float kFrontFenceDepth = 14.5f;
constexpr float kSnowDepth = 12;
constexpr float kStandingDepth = 9;

// The ranch's span, and the line where its grass meets the fence.
constexpr float kRanchLeft = -14.5f;
constexpr float kRanchRight = 26.5f;
constexpr float kRanchBottom = -20;
constexpr float kFenceLine = -6;
constexpr float kFenceStep = 2;
// The ground's tile and where the tiling starts, its top edge behind the fence's lower rail.
constexpr float kGroundTile = 4;
constexpr float kGroundTop = -5.7f;

// Where a pot and a statue stand: on the grass before the fence, in the ranch's first view, clear of the trees'
// trunks and the bushes.
constexpr Vec3 kPotSpot{1.4f, -6.6f, kStandingDepth};
constexpr Vec3 kStatueSpot{12.4f, -6.6f, kStandingDepth};
// The season's pictures, centred on their rectangles in the ranch.
constexpr Vec3 kSnowCentre{6, -12.2f, kSnowDepth};
constexpr Vec3 kGarlandCentre{6, -3.9f, kGarlandDepth};

// The farm character sets off from the middle of the ranch's grass.
constexpr Vec3 kFigureStart{3, -9.5f, 0};
constexpr Vec2 kScreen{720, 1280};

constexpr std::array kPots{"POT01", "POT02", "POT03"};
constexpr std::array kStatues{"STATUE01", "STATUE02"};
constexpr std::array kFences{"FENCE01", "FENCE02"};
constexpr std::array kGrounds{"GROUND01", "GROUND02"};

std::string art(std::string_view name) {
    return std::string(kArt) + std::string(name) + ".svg";
}

/// A picture standing on its pivot, given in picture points from its top left.
Sprite& standing(Transform& parent, const std::string& name, const std::string& file, Vec3 at, Vec2 pivot, Vec2 size) {
    GameObject& object = GameObject::create(name, parent);
    object.transform().setPosition(at);
    Sprite& sprite = object.addComponent<Sprite>(file);
    sprite.pivot = {pivot.x / size.x, 1 - pivot.y / size.y};
    return sprite;
}

void addStandingTemplate(std::string_view id, Vec3 at, Vec2 pivot, Vec2 size) {
    const std::string file = art(id);
    Templates::add(std::string(SnowPlacer::kTemplates) + std::string(id),
                   [=](GameObject& root) { standing(root.transform(), "picture", file, at, pivot, size); });
}

/// A fence in tiles along the fence line; the pickets take the place of the farm's own, the logs stand before it.
void addFenceTemplate(std::string_view id) {
    const std::string file = art(id);
    const float z = id == SnowPlacer::kOwnFenceReplaced ? kOwnFenceDepth : kFrontFenceDepth;
    Templates::add(std::string(SnowPlacer::kTemplates) + std::string(id), [=](GameObject& root) {
        for (float x = kRanchLeft; x < kRanchRight; x += kFenceStep) {
            standing(root.transform(), "tile", file, {x, kFenceLine, z}, {0, 100}, {140, 110});
        }
    });
}

/// A meadow tiled over the ranch's grass, under its flowers.
void addGroundTemplate(std::string_view id) {
    const std::string file = art(id);
    Templates::add(std::string(SnowPlacer::kTemplates) + std::string(id), [=](GameObject& root) {
        for (float y = kGroundTop; y > kRanchBottom; y -= kGroundTile) {
            for (float x = kRanchLeft; x < kRanchRight; x += kGroundTile) {
                standing(root.transform(), "tile", file, {x, y, kGroundDepth}, {0, 0}, {280, 280});
            }
        }
    });
}

void addDecorationTemplates() {
    if (Templates::has(std::string(SnowPlacer::kTemplates) + kPots.front())) return;
    for (const char* pot : kPots) addStandingTemplate(pot, kPotSpot, {70, 132}, {140, 140});
    for (const char* statue : kStatues) addStandingTemplate(statue, kStatueSpot, {105, 228}, {210, 240});
    for (const char* fence : kFences) addFenceTemplate(fence);
    for (const char* ground : kGrounds) addGroundTemplate(ground);
    const std::string snow = art("Season/snow");
    Templates::add(std::string(SnowPlacer::kTemplates) + std::string(SnowPlacer::kSnow), [=](GameObject& root) {
        GameObject& picture = GameObject::create("picture", root.transform());
        picture.transform().setPosition(kSnowCentre);
        picture.addComponent<Sprite>(snow);
    });
}

void collect(const Transform& world, std::string_view name, std::vector<Handle<Sprite>>& sprites) {
    for (std::size_t i = 0; i < world.childCount(); ++i) {
        GameObject& each = world.child(i).gameObject();
        if (each.name() == name) sprites.emplace_back(each.getComponent<Sprite>());
    }
}

void collectOwnFence(const Transform& world, SnowPlacer& placer) {
    for (std::size_t i = 0; i < world.childCount(); ++i) {
        GameObject& each = world.child(i).gameObject();
        if (each.name() == kFence) placer.oriFence.emplace_back(&each);
    }
}

/// The figures of the characters that can be chosen, hidden until one is.
void addFigures(Scene& scene, SnowPlacer& placer) {
    for (const auto& [id, folder] : Rig::figure().characters) {
        const auto look = RigLooks::figure(id);
        if (!look) continue;
        GameObject& figure = GameObject::create("servant", scene);
        figure.transform().setPosition(kFigureStart);
        Servant::equip(figure, Puppet::dress(figure, Rig::figure(), *look));
        figure.setActive(false);
        placer.figures.emplace(id, &figure);
    }
}

GameObject& addPicture(Scene& scene, const char* name, const std::string& file, Vec3 at) {
    GameObject& object = GameObject::create(name, scene);
    object.transform().setPosition(at);
    object.addComponent<Sprite>(file);
    object.setActive(false);
    return object;
}

/// The blossom's petals drift over the farm view, under the interface.
GameObject& addBlossom(Transform& interface) {
    GameObject& object = GameObject::create("sakura", interface);
    object.transform().setAsFirstSibling();
    UiSprite& petals = object.addComponent<UiSprite>();
    petals.setSpriteName(art("sakura"));
    petals.setSize(kScreen);
    object.setActive(false);
    return object;
}

}  // namespace

SnowPlacer& addFarmDressing(Scene& scene, Transform& interface) {
    addDecorationTemplates();
    // The placer takes the scene's own tree and bush when it wakes, once it knows them.
    Engine::Batch wiring;
    GameObject& object = GameObject::create("SnowPlacer", scene);
    SnowPlacer& placer = object.addComponent<SnowPlacer>();
    if (GameObject* world = scene.find(kWorld)) {
        collect(world->transform(), kTree, placer.p1);
        collect(world->transform(), kBush, placer.p5);
        collectOwnFence(world->transform(), placer);
    }
    placer.xmasTree = art("Season/xmasTree");
    placer.xmasBush = art("Season/xmasBush");
    for (std::size_t i = 0; i < placer.trees.size(); ++i) placer.trees[i] = art("TREE0" + std::to_string(i + 1));
    placer.sakura = &addBlossom(interface);
    placer.firecracker = &addPicture(scene, "firecracker", art("Season/firecracker"), kGarlandCentre);
    if (Transform* speaker = interface.find(kSpeaker)) placer.portrait = speaker->gameObject().getComponent<UiSprite>();
    addFigures(scene, placer);
    return placer;
}

}  // namespace ovandrel
