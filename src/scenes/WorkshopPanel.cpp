/*
 * Builds the workshop panel around a Workshop component, from top to bottom: product and values,
 * status, grade buttons with the page switch, order or collect buttons, and upgrade. The component
 * is added before the buttons, since each is bound to one of its methods. The visible parts are
 * gathered on the way and passed over in one setParts call, after which the panel is switched off.
 */
#include "scenes/WorkshopPanel.h"

#include <array>
#include <string>

#include "economy/production/Workshop.h"
#include "economy/production/WorkshopProduct.h"
#include "engine/GameObject.h"
#include "scenes/ProductionLayout.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"
#include "ui/Label.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

using namespace ProductionLayout;

constexpr Vec2 kPanelSize{Theme::kWidestPanel, 900};
constexpr float kInner = innerWidth(kPanelSize.x);

constexpr Vec2 kProductWell{200, 200};
constexpr float kProductIcon = 150;
constexpr float kProductRow = 290;
// The well lies flush with the left inner edge and the value lines flush with the right one; the
// width left to the values keeps one padding between the two.
constexpr float kWellX = -kInner / 2 + kProductWell.x / 2;
constexpr float kValueWidth = kInner - kProductWell.x - Theme::kPadding;
constexpr float kValueX = kInner / 2 - kValueWidth / 2;
// The two value lines lie on either side of the well's centre at 290, so both fall within its
// height, which runs from 190 to 390.
constexpr float kPriceRow = 340;
constexpr float kDurationRow = 230;
constexpr Vec2 kStatusBox{kInner, 84};
constexpr float kStatusRow = 120;

constexpr float kGradeButton = 92;
constexpr float kGradeIcon = 68;
constexpr float kGradeRow = -10;
constexpr float kGradeGap = 8;

constexpr float kOrderRow = -150;
constexpr float kOrderGap = 12;
constexpr float kCollectWidth = 320;
constexpr float kUpgradeRow = -290;
constexpr float kUpgradeWidth = 300;

// Fills the caller's array in grade order, left to right. The entries point at components that sit
// on the button objects, so they are of use only as long as those objects exist.
void gradeButtons(Transform& content, std::array<WorkshopProduct*, Workshop::kGrades>& products) {
    GameObject& row = SceneParts::placed(content, "grades", {0, kGradeRow});
    const float step = kGradeButton + kGradeGap;
    // The first button touches the left inner edge and the others follow at a pitch of 92 + 8 =
    // 100; five of them take up 492.
    const float left = -kInner / 2 + kGradeButton / 2;
    for (int i = 0; i < Workshop::kGrades; ++i) {
        GameObject& button =
            SceneParts::placed(row.transform(), "product" + std::to_string(i), {left + step * float(i), 0});
        UiSprite& face = Theme::sprite(button, "bar_button", Vec2(kGradeButton));
        // The touch area and the WorkshopProduct share one object, while the icon is a child of
        // its own, so it can change without touching the button's face.
        button.addComponent<TouchArea>();
        UiSprite& icon = SceneParts::placed(button.transform(), "icon", {0, 4}).addComponent<UiSprite>();
        icon.setSize(Vec2(kGradeIcon));
        WorkshopProduct& product = button.addComponent<WorkshopProduct>();
        product.setTarget(face);
        product.setIcon(icon);
        products[static_cast<std::size_t>(i)] = &product;
    }
}

}  // namespace

GameObject& addWorkshopPanel(Transform& panels) {
    Theme::PanelParts parts = Theme::panel(panels, "workshopPanel", kPanelSize, "");
    Transform& content = parts.content;
    Workshop& workshop = parts.object.addComponent<Workshop>();

    GameObject& well = SceneParts::placed(content, "productWell", {kWellX, kProductRow});
    Theme::sprite(well, "card", kProductWell);
    UiSprite& product = SceneParts::placed(well.transform(), "selectedProduct", Vec2(0)).addComponent<UiSprite>();
    product.setSize(Vec2(kProductIcon));
    Label& price = valueLine(content, "price", "price", Theme::piece("coin"), {kValueX, kPriceRow}, kValueWidth);
    Label& duration =
        valueLine(content, "duration", "duration", "Art/Icons/clock.svg", {kValueX, kDurationRow}, kValueWidth);
    Label& status = note(content, "workshopStatus", kStatusBox, {0, kStatusRow});

    std::array<WorkshopProduct*, Workshop::kGrades> products{};
    gradeButtons(content, products);
    // The switch shares the grade row but is set against the right inner edge, clear of the
    // buttons that grow from the left.
    const float switchX = kInner / 2 - kGradeButton / 2;
    GameObject& switcher = roundButton(content, "switchPage", "exchange", {switchX, kGradeRow},
                                       bindTo(workshop, &Workshop::SwitchProducts));

    GameObject& orders = SceneParts::placed(content, "produceButtons", {0, kOrderRow});
    // Three equal buttons and two gaps fill the inner width, so the middle one is centred at 0 and
    // the outer ones at one width plus 12 on either side.
    const float each = (kInner - 2 * kOrderGap) / 3;
    // Pairs each name with its handler, so that a button's name, text and action cannot drift
    // apart. The name is used twice in the call below.
    const std::array<std::pair<const char*, void (Workshop::*)()>, 3> kinds{
        {{"makeOne", &Workshop::MakeOne}, {"makeTen", &Workshop::MakeTen}, {"makeAll", &Workshop::MakeAll}}};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const float x = -kInner / 2 + each / 2 + float(i) * (each + kOrderGap);
        button(orders.transform(), kinds[i].first, Theme::ButtonColour::green, {each, Theme::kButtonHeight},
               kinds[i].first, {x, 0}, bindTo(workshop, kinds[i].second));
    }
    // Takes the same row as the order buttons. Each set has a parent of its own, so the workshop
    // can show one and hide the other as a whole.
    GameObject& collect = SceneParts::placed(content, "collectButtons", {0, kOrderRow});
    button(collect.transform(), "collect", Theme::ButtonColour::yellow, {kCollectWidth, Theme::kButtonHeight},
           "collect", Vec2(0), bindTo(workshop, &Workshop::Collect));
    button(content, "upgrade", Theme::ButtonColour::blue, {kUpgradeWidth, Theme::kButtonHeight}, "upgrade",
           {0, kUpgradeRow}, bindTo(workshop, &Workshop::Upgrade));

    // The list is positional. Price, duration and status are all labels, and switcher, orders and
    // collect are all game objects, so a swap among them would go unnoticed by the compiler.
    workshop.setParts({parts.title, price, duration, status, product, switcher, orders, collect, products});
    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
