/*
 * Lays out the breeding room's panel around the one BreedingRoom component that buildingPanel
 * makes. The pickers and buttons call into that component through bindTo, and setParts gives it
 * the labels, pickers and button holders it works on. That call comes after all the parts are
 * made, and the panel is hidden last.
 */
#include "scenes/BreedingPanel.h"

#include "economy/breeding/BreedingRoom.h"
#include "economy/breeding/SheepPicker.h"
#include "engine/GameObject.h"
#include "scenes/ProductionLayout.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"

namespace ovandrel {
namespace {

using namespace ProductionLayout;

constexpr const char* kRoom = "BD10";
constexpr Vec2 kPanelSize{680, 960};
constexpr float kInner = innerWidth(kPanelSize.x);
constexpr float kGap = 20;
constexpr float kSide = (kInner - kGap) / 2;
// Puts the inner edge of each column 10 from the centre, half of kGap, and its outer edge at
// kInner / 2, since two columns and the gap fill the inner width.
constexpr float kSideX = kSide / 2 + kGap / 2;
constexpr float kPickerRow = 262;
constexpr float kValueRow = -62;
constexpr Vec2 kStatusBox{kInner, 84};
constexpr float kStatusRow = -150;
constexpr float kActionRow = -250;
constexpr float kActionWidth = 320;
constexpr float kUpgradeRow = -372;
constexpr float kUpgradeWidth = 300;

}  // namespace

GameObject& addBreedingPanel(Transform& panels) {
    auto [parts, room] = buildingPanel<BreedingRoom>(panels, "breedingPanel", kPanelSize, kRoom);
    Transform& content = parts.content;

    SheepPicker& rams =
        sheepPicker(content, "ram", kSide, {-kSideX, kPickerRow}, "noRam", bindTo(room, &BreedingRoom::ChangeRam));
    SheepPicker& ewes =
        sheepPicker(content, "ewe", kSide, {kSideX, kPickerRow}, "noEwe", bindTo(room, &BreedingRoom::ChangeEwe));
    Label& price = valueLine(content, "price", "price", Theme::piece("coin"), {-kSideX, kValueRow}, kSide);
    Label& duration = valueLine(content, "duration", "duration", "Art/Icons/clock.svg", {kSideX, kValueRow}, kSide);
    Label& status = note(content, "breedStatus", kStatusBox, {0, kStatusRow});

    GameObject& breed = SceneParts::placed(content, "breedButtons", {0, kActionRow});
    button(breed.transform(), "breed", Theme::ButtonColour::green, {kActionWidth, Theme::kButtonHeight}, "breed",
           Vec2(0), bindTo(room, &BreedingRoom::StartBreed));
    // This holder stands at the same spot as the breed button's, so only one of the two should be
    // active at a time. The room gets the holders, not the buttons inside them.
    GameObject& collect = SceneParts::placed(content, "collectButton", {0, kActionRow});
    button(collect.transform(), "collect", Theme::ButtonColour::yellow, {kActionWidth, Theme::kButtonHeight}, "collect",
           Vec2(0), bindTo(room, &BreedingRoom::Collect));
    button(content, "upgrade", Theme::ButtonColour::blue, {kUpgradeWidth, Theme::kButtonHeight}, "upgrade",
           {0, kUpgradeRow}, bindTo(room, &BreedingRoom::Upgrade));

    // The parts are matched by position. Swapping two of one type, such as the pickers or the two
    // holders, would still compile but cross their roles.
    room.setParts({price, duration, status, rams, ewes, breed, collect});
    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
