#pragma once

#include <string_view>

namespace ovandrel {

class OpenPanelButton;
class Transform;

/// The farm's interface as the HUD leaves it for the panels of the farm: `hud` holds the display, `panels` the
/// windows that its buttons and the farm open. The panels lie over the display and under the speaker's window, the
/// confirmation and the notices, so that a question asked from a panel shows over it.
struct FarmInterface {
    Transform& hud;
    Transform& panels;
};

/// The bottom bar of panel buttons, centred at the screen's bottom edge: its width, and how far its buttons reach
/// up the screen, for the windows that open over it.
inline constexpr float kButtonBarWidth = 680;
inline constexpr float kButtonBarTop = 156;
/// How far the name plate and the coin and gem pills reach down from the screen's top edge, and how far the round
/// buttons down both sides reach in from the screen's edges.
inline constexpr float kTopBandHeight = 156;
inline constexpr float kSideColumnWidth = 120;

/// Lays out the farm's head-up display on the farm's interface and puts the farm controller on it: the level
/// badge and name plate with the experience bar at the top left, the coin and gem pills at the top right, and the
/// bar of round panel buttons along the bottom.
/// Goes on last, so that the display and its panels lie over the rest of the interface.
FarmInterface addFarmHud(Transform& interface);

/// The button of the bottom bar called `name` ("shop", "feed", "build", "mission", "mail"), to point at its panel.
OpenPanelButton& hudButton(const FarmInterface& farm, std::string_view name);

}  // namespace ovandrel
