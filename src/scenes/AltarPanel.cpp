/*
 * Builds the altar's panel around the one Altar component that buildingPanel makes: the picker is
 * handed to it with setPicker, the picker and both buttons call back into it through bindTo, and
 * the finished panel is hidden before its object is returned.
 */
#include "scenes/AltarPanel.h"

#include "economy/breeding/Altar.h"
#include "economy/breeding/SheepPicker.h"
#include "engine/GameObject.h"
#include "scenes/ProductionLayout.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"

namespace ovandrel {
namespace {

using namespace ProductionLayout;

constexpr const char* kAltar = "BD11";
constexpr Vec2 kPanelSize{620, 760};
constexpr float kInner = innerWidth(kPanelSize.x);
constexpr float kPickerWidth = 420;
constexpr float kPickerRow = 170;
constexpr float kButtonRow = -250;
constexpr float kButtonGap = 16;

}  // namespace

GameObject& addAltarPanel(Transform& panels) {
    auto [parts, altar] = buildingPanel<Altar>(panels, "altarPanel", kPanelSize, kAltar);
    Transform& content = parts.content;
    altar.setPicker(
        sheepPicker(content, "ram", kPickerWidth, {0, kPickerRow}, "noOffering", bindTo(altar, &Altar::ChangeRam)));

    // Each button takes half of what the gap leaves of the inner width. Centred at half / 2 + 8
    // from the middle, the pair ends exactly at plus and minus kInner / 2.
    const float half = (kInner - kButtonGap) / 2;
    button(content, "sacrifice", Theme::ButtonColour::red, {half, Theme::kButtonHeight}, "sacrifice",
           {-half / 2 - kButtonGap / 2, kButtonRow}, bindTo(altar, &Altar::Collect));
    button(content, "upgrade", Theme::ButtonColour::blue, {half, Theme::kButtonHeight}, "upgrade",
           {half / 2 + kButtonGap / 2, kButtonRow}, bindTo(altar, &Altar::Upgrade));
    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
