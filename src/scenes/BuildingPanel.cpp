/*
 * Builds the panel that serves any building and fills the fields of its GenericBuildingPanel
 * component with the pieces. The component is created first, and the helpers then each add one
 * block, the picture with its countdown, the price and time row or the buttons, and store what
 * they made in it. Clicks travel the other way, from a button through a handle to a method of the
 * component. The fitRows callback lets the component resize the frame without knowing the layout's
 * numbers.
 */
#include "scenes/BuildingPanel.h"

#include <string>

#include "economy/buildings/GenericBuildingPanel.h"
#include "engine/GameObject.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

// As tall as its rows need: the second row of buttons stands a padding above the frame's bottom.
constexpr Vec2 kPanelSize{640, 880};
constexpr Vec2 kWellSize{360, 300};
constexpr float kWellAt = 260;
constexpr float kPicture = 270;
constexpr Vec2 kMessageBox{560, 110};
constexpr float kMessageAt = 40;
constexpr float kNextRow = -80;
constexpr float kFirstButtonRow = -205;
constexpr float kSecondButtonRow = -330;
constexpr float kButtonGap = 16;
// Two half buttons and their gap fill the frame's width less the padding and another 20 on each
// side. The wide button covers exactly the same span.
constexpr float kHalfButton = (kPanelSize.x - 2 * Theme::kPadding - 40 - kButtonGap) / 2;
constexpr float kLeftButton = -(kHalfButton + kButtonGap) / 2;
constexpr float kRightButton = (kHalfButton + kButtonGap) / 2;
constexpr float kWideButton = 2 * kHalfButton + kButtonGap;

using Action = void (GenericBuildingPanel::*)();

Handle<GameObject> addAction(Transform& content, GenericBuildingPanel& panel, const char* name,
                             Theme::ButtonColour colour, float width, const char* key, Vec2 at, Action action,
                             std::string icon = {}) {
    Theme::ButtonParts button =
        Theme::button(content, name, colour, {width, Theme::kButtonHeight}, "", std::move(icon));
    button.object.transform().setLocalPosition({at, 0});
    SceneParts::localize(button.label, key);
    // The handler keeps a handle instead of a reference, so a click after the component is gone
    // gets null and does nothing. The member pointer in action lets all the buttons share this one
    // handler.
    Handle<GenericBuildingPanel> handle = panel;
    button.button.clicked.connect([handle, action] {
        if (GenericBuildingPanel* each = handle.get()) (each->*action)();
    });
    return button.object;
}

void addPicture(Transform& content, GenericBuildingPanel& panel) {
    GameObject& well = SceneParts::placed(content, "pictureWell", {0, kWellAt});
    Theme::sprite(well, "card", kWellSize);
    GameObject& picture = SceneParts::placed(well.transform(), "buildingPicture", {0, 0});
    UiSprite& art = picture.addComponent<UiSprite>();
    art.setSize(Vec2(kPicture));
    panel.buildingSprite = art;

    Theme::CountdownParts countdown = Theme::countdownLabel(well.transform(), "countdown");
    // Half the well's height down is the well's lower edge, at 260 - 150 = 110 in the panel. The
    // message box below, 110 tall around 40, reaches up to 95.
    countdown.object.transform().setLocalPosition({0, -kWellSize.y / 2, 0});
    panel.countdown = countdown.object;
    panel.countdownLabel = countdown.time;
}

void addNextRank(Transform& content, GenericBuildingPanel& panel) {
    GameObject& row = SceneParts::placed(content, "nextRank", {0, kNextRow});
    Theme::PriceParts price = Theme::priceTag(row.transform(), "price", Theme::Currency::coin, "");
    price.object.transform().setLocalPosition({kLeftButton, 0, 0});
    panel.priceLabel = price.amount;
    // The tag starts with the coin, but the panel gets both icons as well as the amount, so it can
    // switch between the currencies.
    panel.coinIcon = price.coin.gameObject();
    panel.gemIcon = price.gem.gameObject();

    panel.timeLabel = SceneParts::duration(row.transform(), {kRightButton, 0});
}

void addActions(Transform& content, GenericBuildingPanel& panel) {
    using Colour = Theme::ButtonColour;
    // A running step and an idle building never share a row: hurry and stop stand where upgrade and demolish do.
    panel.upgradeButton = addAction(content, panel, "upgrade", Colour::green, kHalfButton, "upgrade",
                                    {kLeftButton, kFirstButtonRow}, &GenericBuildingPanel::Upgrade);
    panel.destroyButton = addAction(content, panel, "demolish", Colour::red, kHalfButton, "demolish",
                                    {kRightButton, kFirstButtonRow}, &GenericBuildingPanel::Demolish);
    panel.gemSpeedButton =
        addAction(content, panel, "speedUp", Colour::blue, kHalfButton, "speedUp", {kLeftButton, kFirstButtonRow},
                  &GenericBuildingPanel::SpeedUp, Theme::piece("gem"));
    panel.cancelButton = addAction(content, panel, "stopWork", Colour::red, kHalfButton, "stopWork",
                                   {kRightButton, kFirstButtonRow}, &GenericBuildingPanel::CxlOperation);
    // Only one way on shows, by the building's type.
    panel.enterButton = addAction(content, panel, "enter", Colour::yellow, kWideButton, "enter", {0, kSecondButtonRow},
                                  &GenericBuildingPanel::Enter);
    panel.sheepbarnButton = addAction(content, panel, "toBarn", Colour::yellow, kWideButton, "toBarnButton",
                                      {0, kSecondButtonRow}, &GenericBuildingPanel::EnterBarn, "Art/Icons/barn.svg");
    // Calls the same Enter as the enter button; only the object's name and the caption differ.
    panel.breedButton = addAction(content, panel, "breed", Colour::yellow, kWideButton, "breed", {0, kSecondButtonRow},
                                  &GenericBuildingPanel::Enter);
}

}  // namespace

GameObject& addBuildingPanel(Transform& panels) {
    Theme::PanelParts parts = Theme::panel(panels, "genericBuilding", kPanelSize, "");
    GenericBuildingPanel& panel = parts.object.addComponent<GenericBuildingPanel>();
    panel.title = parts.title;
    addPicture(parts.content, panel);
    Label& message = Theme::label(parts.content, "message", "", Theme::kBodyText, kMessageBox);
    message.transform().setLocalPosition({0, kMessageAt, 0});
    panel.message = message;
    addNextRank(parts.content, panel);
    addActions(parts.content, panel);
    panel.fitRows = [frame = Handle<UiSprite>(parts.frame)](bool secondRow) {
        UiSprite* sprite = frame.get();
        if (!sprite) return;
        // Without the second row the frame loses the 125 between the two rows. Its height drops
        // from 880 to 755 and its centre rises by 62.5, so the top stays at 440 while the bottom
        // goes from -440 to -315. The first row, at -205, then stands 110 above the bottom, just
        // as the second row at -330 does in the full frame.
        const float height = secondRow ? kPanelSize.y : kPanelSize.y - (kFirstButtonRow - kSecondButtonRow);
        sprite->setSize({kPanelSize.x, height});
        // The top stays under the banner and the close button; the bottom comes up.
        sprite->transform().setLocalPosition({0, (kPanelSize.y - height) / 2, 0});
    };
    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
