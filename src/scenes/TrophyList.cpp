/*
 * Builds the hidden trophy panel: a scrolling list with a fixed set of rows, each a card with an
 * icon, two texts and a collect button. addTrophyPanel creates the panel and its TrophyPanel
 * component, has addRow make the rows, then gives the component the list and the scroll positions
 * at which the rows shift. Nothing here names a picture for the icons or reads a trophy; the code
 * places the parts and hands them to the components.
 */
#include <string>

#include "economy/trophies/TrophyButt.h"
#include "economy/trophies/TrophyPanel.h"
#include "engine/GameObject.h"
#include "scenes/SceneParts.h"
#include "scenes/SocialLayout.h"
#include "scenes/SocialPanels.h"
#include "scenes/Theme.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

constexpr Vec2 kPanelSize{680, 900};
constexpr float kInner = kPanelSize.x - 2 * Theme::kPadding - 12;
// The pitch from one row to the next. A card is 12 shorter than this, which leaves the gap between
// neighbours.
constexpr float kRowHeight = 160;
constexpr float kVisibleRows = 4.5f;
constexpr Vec2 kListSize{kInner, kRowHeight* kVisibleRows};
constexpr float kListAt = 0;
constexpr Vec2 kRowSize{kInner - 8, kRowHeight - 12};
constexpr float kIcon = 112;
constexpr Vec2 kCollectSize{170, Theme::kButtonHeight};
// Measured from the card's centre. The icon covers 16 to 128 from the left edge, so the text
// begins at 140; the button covers 14 to 184 from the right edge, so the text stops at 194.
constexpr float kTextLeft = -kRowSize.x / 2 + kIcon + 28;
constexpr float kTextRight = kRowSize.x / 2 - kCollectSize.x - 24;
constexpr float kTextWidth = kTextRight - kTextLeft;

TrophyButt& addRow(Transform& list, int index) {
    // Rows hang down from the top of the list: at a height of 720, row 0 is centred at 280 and row
    // 1 at 120.
    const float y = kListSize.y / 2 - kRowHeight / 2 - kRowHeight * static_cast<float>(index);
    GameObject& row = SceneParts::placed(list, "trophyRow" + std::to_string(index), {0, y});
    Theme::sprite(row, "card", kRowSize);
    TrophyButt& behaviour = row.addComponent<TrophyButt>();

    GameObject& icon = SceneParts::placed(row.transform(), "icon", {-kRowSize.x / 2 + 16 + kIcon / 2, 0});
    UiSprite& picture = icon.addComponent<UiSprite>();
    picture.setSize(Vec2(kIcon));
    behaviour.sprite = picture;

    Label& text = Theme::label(row.transform(), "description", "", Theme::kBodyText, {kTextWidth, 84});
    text.transform().setLocalPosition({kTextLeft + kTextWidth / 2, 20, 0});
    text.setAlignment(TextAlign::left);
    text.setOverflow(Overflow::shrinkContent);
    behaviour.desLabel = text;
    Label& reward = Theme::label(row.transform(), "reward", "", Theme::kSmallText, {kTextWidth, 34});
    reward.transform().setLocalPosition({kTextLeft + kTextWidth / 2, -44, 0});
    reward.setAlignment(TextAlign::left);
    reward.setColor(Theme::kTextSoft);
    behaviour.rewardLabel = reward;

    Theme::ButtonParts collect =
        Theme::button(row.transform(), "collect", Theme::ButtonColour::green, kCollectSize, "");
    collect.object.transform().setLocalPosition({kRowSize.x / 2 - 14 - kCollectSize.x / 2, 0, 0});
    behaviour.collectButton = collect.button;
    behaviour.collectLabel = collect.label;
    return behaviour;
}

}  // namespace

GameObject& addTrophyPanel(Transform& panels) {
    Theme::PanelParts parts = Theme::panel(panels, "trophyPanel", kPanelSize, "");
    SceneParts::localize(parts.title, "trophies");
    TrophyPanel& trophies = parts.object.addComponent<TrophyPanel>();

    SocialLayout::List list = SocialLayout::scrollList(parts.content, "trophyList", kListSize, {0, kListAt});
    // The array index is also the row's place from the top as laid out here.
    for (int i = 0; i < TrophyPanel::kRows; ++i)
        trophies.buttons[static_cast<std::size_t>(i)] = addRow(list.object.transform(), i);
    trophies.myPanel = list.panel;
    trophies.panelTrans = list.object;
    // The rows shift once the list has scrolled a row past the middle of its travel either way, so that a flick
    // through a long list never meets the end of the seven rows.
    const float travel = kRowHeight * (TrophyPanel::kRows - kVisibleRows);
    // With seven rows the travel is 160 * 2.5 = 400 and its middle 200, so the limits below become
    // 360 and 40, each 40 short of an end.
    const float middle = kListAt + travel / 2;
    trophies.rowHeight = kRowHeight;
    trophies.flipDownAbove = middle + kRowHeight;
    trophies.flipUpBelow = middle - kRowHeight;
    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
