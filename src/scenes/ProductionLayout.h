#pragma once

#include <functional>
#include <string>

#include "base/Callback.h"
#include "base/Math.h"
#include "engine/GameObject.h"
#include "scenes/Theme.h"

namespace ovandrel {

class Label;
class SheepPicker;
class Transform;
class UiSprite;

/// The pieces that the production panels (workshop, warehouse, altar, breeding room, farmhouse) share.
namespace ProductionLayout {

/// A panel's content width, inside its frame's padding.
constexpr float innerWidth(float panelWidth) {
    return panelWidth - 2 * Theme::kPadding - 24;
}

/// A building's panel of `size` with the building's name of `type` on its banner, and the component that keeps it.
template <class Keeper>
struct BuildingPanel {
    Theme::PanelParts parts;
    Keeper& keeper;
};

/// The bare panel of a building type, titled with its name.
Theme::PanelParts buildingFrame(Transform& panels, std::string name, Vec2 size, std::string type);

template <class Keeper>
BuildingPanel<Keeper> buildingPanel(Transform& panels, std::string name, Vec2 size, std::string type) {
    Theme::PanelParts parts = buildingFrame(panels, std::move(name), size, std::move(type));
    Keeper& keeper = parts.object.template addComponent<Keeper>();
    return {parts, keeper};
}

/// A theme button at `at` that calls `tapped`, labelled with the text of `key`.
Theme::ButtonParts button(Transform& parent, std::string name, Theme::ButtonColour colour, Vec2 size, std::string key,
                          Vec2 at, Callback<> tapped);
/// A round cream button with an icon of `Art/Icons/`, which calls `tapped`.
GameObject& roundButton(Transform& parent, std::string name, std::string icon, Vec2 at, Callback<> tapped);

/// A line of a value beside its icon (a coin, a clock), with its caption above it.
Label& valueLine(Transform& parent, std::string name, std::string captionKey, std::string icon, Vec2 at, float width);

/// A text in the soft brown of notes, centred in `box`, wrapping.
Label& note(Transform& parent, std::string name, Vec2 box, Vec2 at, float size = Theme::kBodyText);

/// One side of a sheep picker, `width` wide, centred at `at`: the sheep's portrait on a backdrop, its name, breed and
/// stars, the round button that steps to the next sheep at the backdrop's corner, and the notice of `noneKey` when
/// there is none. `prefix` names its parts (`ramNext`, `ramName`, ...).
SheepPicker& sheepPicker(Transform& parent, const std::string& prefix, float width, Vec2 at, std::string noneKey,
                         Callback<> next);

}  // namespace ProductionLayout

}  // namespace ovandrel
