/*
 * Builds the warehouse panel around a Warehouse component: a grid of pallet slots, two round page
 * buttons, the sell and upgrade buttons and a tooltip. The component comes first, because the
 * buttons are bound to its methods as they are made. Once the slots and page buttons exist,
 * setParts hands them over, and the panel is then switched off. The slots are made once and are
 * counted per page, so turning a page needs no new objects here.
 */
#include "scenes/WarehousePanel.h"

#include <array>
#include <string>

#include "economy/production/Warehouse.h"
#include "economy/production/WarehousePallet.h"
#include "engine/GameObject.h"
#include "scenes/ProductionLayout.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"
#include "ui/Label.h"
#include "ui/Tooltip.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

using namespace ProductionLayout;

constexpr Vec2 kPanelSize{660, 760};
constexpr float kInner = innerWidth(kPanelSize.x);
constexpr int kColumns = 4;
constexpr Vec2 kSlot{136, 156};
constexpr float kSlotGap = 12;
constexpr float kTopRow = 200;
constexpr Vec2 kPallet{124, 93};
constexpr float kPalletDrop = -28;
constexpr float kGoodsIcon = 88;
constexpr float kGoodsLift = 24;
constexpr float kPageRow = -110;
constexpr float kButtonRow = -232;
constexpr float kButtonGap = 16;
constexpr Vec2 kTooltipBox{380, 112};
constexpr const char* kPalletArt = "Art/Goods/pallet.svg";

WarehousePallet& slot(Transform& grid, int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    // Centres the columns on the grid's origin. Four slots and three gaps are 4 * 136 + 3 * 12 =
    // 580 wide, so the column centres lie at -222, -74, 74 and 222; index 5 is column 1 of row 1,
    // at (-74, -168).
    const float left = -(kColumns * kSlot.x + (kColumns - 1) * kSlotGap) / 2 + kSlot.x / 2;
    GameObject& object =
        SceneParts::placed(grid, "pallet" + std::to_string(index),
                           {left + float(column) * (kSlot.x + kSlotGap), -float(row) * (kSlot.y + kSlotGap)});
    Theme::sprite(object, "card", kSlot);
    object.addComponent<TouchArea>();
    // The pallet sits below the slot's centre and the goods above it, so the goods appear to stand
    // on the pallet.
    UiSprite& pallet = SceneParts::placed(object.transform(), "pallet", {0, kPalletDrop}).addComponent<UiSprite>();
    pallet.setSpriteName(kPalletArt);
    pallet.setSize(kPallet);
    UiSprite& goods = SceneParts::placed(object.transform(), "goods", {0, kGoodsLift}).addComponent<UiSprite>();
    goods.setSize(Vec2(kGoodsIcon));
    WarehousePallet& each = object.addComponent<WarehousePallet>();
    each.setParts(pallet, goods);
    return each;
}

// The tooltip hangs on the panel object itself, not on its content, and its text box is as large
// as its ground.
void addTooltip(Transform& parent) {
    GameObject& object = SceneParts::placed(parent, "tooltip", Vec2(0));
    UiSprite& ground = Theme::sprite(object, "card", kTooltipBox);
    Label& text = Theme::label(object.transform(), "tooltipText", "", Theme::kSmallText, kTooltipBox);
    object.addComponent<Tooltip>().setParts(ground, text);
}

}  // namespace

GameObject& addWarehousePanel(Transform& panels) {
    auto [parts, warehouse] =
        buildingPanel<Warehouse>(panels, "warehousePanel", kPanelSize, std::string(Warehouse::kBuildingType));
    Transform& content = parts.content;

    // The grid's origin is the centre of its top row, so the second row falls at 200 - 168 = 32,
    // above the page buttons.
    GameObject& grid = SceneParts::placed(content, "pallets", {0, kTopRow});
    std::array<WarehousePallet*, Warehouse::kPalletsPerPage> pallets{};
    for (int i = 0; i < Warehouse::kPalletsPerPage; ++i)
        pallets[static_cast<std::size_t>(i)] = &slot(grid.transform(), i);

    const float pageX = kInner / 2 - 48;
    GameObject& prev = roundButton(content, "prev", "back", {-pageX, kPageRow}, bindTo(warehouse, &Warehouse::PageUp));
    GameObject& next = roundButton(content, "next", "back", {pageX, kPageRow}, bindTo(warehouse, &Warehouse::PageDown));
    // Both page buttons use the "back" picture; a negative x scale mirrors this one to point
    // right. Only the child icon is scaled, so the button itself keeps its shape.
    next.transform().find("icon")->setLocalScale({-1, 1, 1});

    // The two buttons and the gap between them fill the inner width exactly: sell ends 8 left of
    // the centre and upgrade starts 8 right of it.
    const float half = (kInner - kButtonGap) / 2;
    button(content, "sell", Theme::ButtonColour::green, {half, Theme::kButtonHeight}, "sell",
           {-half / 2 - kButtonGap / 2, kButtonRow}, bindTo(warehouse, &Warehouse::Sell));
    button(content, "upgrade", Theme::ButtonColour::blue, {half, Theme::kButtonHeight}, "upgrade",
           {half / 2 + kButtonGap / 2, kButtonRow}, bindTo(warehouse, &Warehouse::Upgrade));
    addTooltip(parts.object.transform());

    warehouse.setParts(pallets, prev, next);
    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
